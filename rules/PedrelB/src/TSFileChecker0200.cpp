/*
 * Hands this edition's parts to the July 2003 data-sheet check through overrides: a checker for
 * individual sheets, one for grouped sheets, and the DTD name for each.
 */
#include <pedrelb/TSFileChecker0200.h>

#include <pedrelb/Edition.h>
#include <pedrelb/TSGRPChecker0200.h>
#include <pedrelb/TSINDChecker0200.h>

namespace mlit_doboku_kouji_BORING_TEST_H16_06 {

TSFileChecker0200::TSFileChecker0200(IRule* rule, CheckErrReporter* reporter)
    : mlit_doboku_kouji_BORING_TEST_H15_07::TSFileChecker(rule, reporter) {}

TSFileChecker0200::~TSFileChecker0200() = default;

// Every call makes a new checker, returned as the base type, so its differences from July 2003
// take effect only through virtual methods.
mlit_doboku_kouji_BORING_TEST_H15_07::TSINDChecker* TSFileChecker0200::createTSINDChecker() const {
    return new TSINDChecker0200();
}

mlit_doboku_kouji_BORING_TEST_H15_07::TSGRPChecker* TSFileChecker0200::createTSGRPChecker() const {
    return new TSGRPChecker0200();
}

std::string TSFileChecker0200::getBorintTSIndDTDFileName() const { return kEdition.individualDtd; }

std::string TSFileChecker0200::getBorintTSGrpDTDFileName() const { return kEdition.groupedDtd; }

}  // namespace mlit_doboku_kouji_BORING_TEST_H16_06
