/*
 * Supplies the data-sheet check with this edition's sheet checkers and DTD names; the handling of
 * a sheet that fails to load is inherited from December 2008.
 */
#include <pedreld/TSFileChecker0400.h>

#include <pedreld/Edition.h>
#include <pedreld/TSGRPChecker0400.h>
#include <pedreld/TSINDChecker0400.h>

namespace mlit_doboku_kouji_BORING_TEST_H28_10 {

TSFileChecker0400::TSFileChecker0400(IRule* rule, CheckErrReporter* reporter)
    : mlit_doboku_kouji_BORING_TEST_H20_08::TSFileChecker0300(rule, reporter) {}

TSFileChecker0400::~TSFileChecker0400() = default;

// The new object is returned through its July 2003 base type, and nothing here keeps it.
mlit_doboku_kouji_BORING_TEST_H15_07::TSINDChecker* TSFileChecker0400::createTSINDChecker() const {
    return new TSINDChecker0400();
}

mlit_doboku_kouji_BORING_TEST_H15_07::TSGRPChecker* TSFileChecker0400::createTSGRPChecker() const {
    return new TSGRPChecker0400();
}

// Reads this namespace's kEdition, giving T_IND_04.DTD.
std::string TSFileChecker0400::getBorintTSIndDTDFileName() const { return kEdition.individualDtd; }

std::string TSFileChecker0400::getBorintTSGrpDTDFileName() const { return kEdition.groupedDtd; }

}  // namespace mlit_doboku_kouji_BORING_TEST_H28_10
