// Disk-last check id 1003 of the soil tests of June 2004: July 2003's data-sheet check with this
// edition's DTD names and sheet checkers.
#pragma once

#include <pedrela/TSFileChecker.h>

namespace mlit_doboku_kouji_BORING_TEST_H16_06 {

class RZ_EXPORT TSFileChecker0200 : public mlit_doboku_kouji_BORING_TEST_H15_07::TSFileChecker {
public:
    TSFileChecker0200(IRule* rule, CheckErrReporter* reporter);
    ~TSFileChecker0200() override;

protected:
    mlit_doboku_kouji_BORING_TEST_H15_07::TSINDChecker* createTSINDChecker() const override;
    mlit_doboku_kouji_BORING_TEST_H15_07::TSGRPChecker* createTSGRPChecker() const override;
    std::string getBorintTSIndDTDFileName() const override;
    std::string getBorintTSGrpDTDFileName() const override;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H16_06
