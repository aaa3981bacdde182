// The soil-test list check of June 2004 (STLIST.XML against ST0210.DTD): July 2003's, with the
// sample-taking information compared as the data sheet codes it, 試料採取情報 coded 0 or 1, and the
// acquisition method also allowing 09 (message 16 of the boring exchange data check otherwise).
#pragma once

#include <pedrela/STListFileChecker.h>

namespace mlit_doboku_kouji_BORING_TEST_H16_06 {

class RZ_EXPORT STListFileChecker0210 : public mlit_doboku_kouji_BORING_TEST_H15_07::STListFileChecker {
public:
    STListFileChecker0210(IRule* rule, CheckErrReporter* reporter);
    ~STListFileChecker0210() override;

protected:
    // The data sheet's value as it stands.
    std::string checkSameTag_ShiryouSaishuInfo(const std::string& text) override;
    // 試料採取情報 (letter case ignored) is "0" or "1"; other elements pass.
    bool checkDataRangeExtention(const std::string& name, std::string& message, const std::string& value) override;
    // "01", "02", "03" or "09".
    bool IdoKeidoAcquisitionMethod(std::string& message, const std::string& value) override;
    std::string getSTListDTDName() override;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H16_06
