// Disk-last check id 1003 of the soil tests of October 2016: December 2008's data-sheet check with
// this edition's DTD names and sheet checkers.
#pragma once

#include <pedrelc/TSFileChecker0300.h>

namespace mlit_doboku_kouji_BORING_TEST_H28_10 {

class RZ_EXPORT TSFileChecker0400 : public mlit_doboku_kouji_BORING_TEST_H20_08::TSFileChecker0300 {
public:
    TSFileChecker0400(IRule* rule, CheckErrReporter* reporter);
    ~TSFileChecker0400() override;

protected:
    mlit_doboku_kouji_BORING_TEST_H15_07::TSINDChecker* createTSINDChecker() const override;
    mlit_doboku_kouji_BORING_TEST_H15_07::TSGRPChecker* createTSGRPChecker() const override;
    std::string getBorintTSIndDTDFileName() const override;
    std::string getBorintTSGrpDTDFileName() const override;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H28_10
