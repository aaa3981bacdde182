// Disk-last check id 1003 of the soil tests of December 2008: June 2004's data-sheet check with this
// edition's DTD names and sheet checkers; a sheet that does not load is also written to the
// system log with the parser's first message.
#pragma once

#include <pedrelb/TSFileChecker0200.h>

namespace mlit_doboku_kouji_BORING_TEST_H20_08 {

class RZ_EXPORT TSFileChecker0300 : public mlit_doboku_kouji_BORING_TEST_H16_06::TSFileChecker0200 {
public:
    TSFileChecker0300(IRule* rule, CheckErrReporter* reporter);
    ~TSFileChecker0300() override;

protected:
    mlit_doboku_kouji_BORING_TEST_H15_07::TSINDChecker* createTSINDChecker() const override;
    mlit_doboku_kouji_BORING_TEST_H15_07::TSGRPChecker* createTSGRPChecker() const override;
    std::string getBorintTSIndDTDFileName() const override;
    std::string getBorintTSGrpDTDFileName() const override;
    void sheetNotLoaded(const std::string& path, const std::string& firstMessage) const override;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H20_08
