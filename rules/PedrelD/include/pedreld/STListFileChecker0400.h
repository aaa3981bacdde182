// The soil-test list check of October 2016 (STLIST.XML against ST0400.DTD): December 2008's,
// preceded by the basic information's publication flag (0 or 1, message 9; a flag 0 needs its
// remark, message 24), with the geodetic system coded 00, 01 or 02 (message 23) and the sample
// serial compared with the data-sheet file names as a whole number (1, 01 and 001 are one serial).
#pragma once

#include <pedrelc/STListFileChecker0300.h>

namespace mlit_doboku_kouji_BORING_TEST_H28_10 {

class RZ_EXPORT STListFileChecker0400 : public mlit_doboku_kouji_BORING_TEST_H20_08::STListFileChecker0300 {
public:
    STListFileChecker0400(IRule* rule, CheckErrReporter* reporter);
    ~STListFileChecker0400() override;

protected:
    // The basic information, then December 2008's check.
    bool checkDataFile(Xcs270XmlNode& root) override;
    bool checkSamePDF(Xcs270XmlNode& element, std::string& message) override;
    // December 2008's rules, the geodetic system by check00or01or02.
    bool checkHyodaiDataRange(Xcs270XmlNode& element, std::string& message, std::string& evaluation) override;
    std::string getSTListDTDName() override;

    // A flag "0" whose following 公開フラグ_備考 is empty (message 24, reported here); true.
    virtual bool checkKoukaiFlag(Xcs270XmlNode& flag);
    // "00", "01" or "02"; otherwise `message` becomes the text of message 23.
    virtual bool check00or01or02(std::string& message, const std::string& value);
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H28_10
