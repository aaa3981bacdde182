/*
 * Supplies the edition-specific parts of the data-sheet check: its overrides hand out the two
 * sheet checkers and the two DTD names, while the checking itself stays in the inherited class. A
 * sheet that cannot be loaded ends in the error log.
 */
#include <pedrelc/TSFileChecker0300.h>

#include <pedrelc/Edition.h>
#include <pedrelc/TSGRPChecker0300.h>
#include <pedrelc/TSINDChecker0300.h>

#include <garnox/CommonFunction.h>
#include <moldo/CheckMessage.h>

namespace mlit_doboku_kouji_BORING_TEST_H20_08 {

TSFileChecker0300::TSFileChecker0300(IRule* rule, CheckErrReporter* reporter)
    : mlit_doboku_kouji_BORING_TEST_H16_06::TSFileChecker0200(rule, reporter) {}

TSFileChecker0300::~TSFileChecker0300() = default;

// Makes a new checker at each call and keeps no pointer to it, so ownership leaves with the return
// value.
mlit_doboku_kouji_BORING_TEST_H15_07::TSINDChecker* TSFileChecker0300::createTSINDChecker() const {
    return new TSINDChecker0300();
}

mlit_doboku_kouji_BORING_TEST_H15_07::TSGRPChecker* TSFileChecker0300::createTSGRPChecker() const {
    return new TSGRPChecker0300();
}

// Unqualified kEdition is found in this namespace first, so the name is this edition's and not the
// base class's.
std::string TSFileChecker0300::getBorintTSIndDTDFileName() const { return kEdition.individualDtd; }

std::string TSFileChecker0300::getBorintTSGrpDTDFileName() const { return kEdition.groupedDtd; }

// Writes to the log, not to the reporter; path and first message fill the two placeholders in that
// order.
void TSFileChecker0300::sheetNotLoaded(const std::string& path, const std::string& firstMessage) const {
    CommonFunction::errorLogging(CheckMessage::format("ファイルの読込に失敗しました。%s:%s", {path, firstMessage}));
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H20_08
