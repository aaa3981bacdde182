#include <pedrela/ExistBoringTestChecker.h>

#include <pedrela/BoringCommonFunction.h>
#include <pedrela/SoilKinds.h>

#include <moldo/CheckerSupport.h>

#include <axiomet/CheckErrReporter.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CommonFunction.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

ExistBoringTestChecker::ExistBoringTestChecker(IRule* rule, CheckErrReporter* reporter) : ExistChecker(rule, reporter) {}

ExistBoringTestChecker::~ExistBoringTestChecker() = default;

bool ExistBoringTestChecker::checkFileExist(IRoroz* object) const { return ExistChecker::checkFileExist(object); }

void ExistBoringTestChecker::ProcVisitor(IRoroz* object) const {
    if (moldo::rorozIDOf(object) == soil::kDataFolder) check_BoringFileExist(object);
}

bool ExistBoringTestChecker::check_StListExist(IRoroz*) const { return true; }

bool ExistBoringTestChecker::check_BoringFileExist(IRoroz* folder) const {
    const std::string name = CommonFunction::getXMLSpecialData(folder, SchemaDefsType::SPECIAL_BORING_DATA_FILE);
    if (name.empty() || BoringCommonFunction::getRelateBoringData(folder) != nullptr) return true;
    // a message master that cannot be read leaves the finding without its text
    m_pReporter->createReport_FileComposition(
        folder, Evaluation::Error, BoringCommonFunction::getErrCheckMsg(CheckErrMsgOperator::CDM_EXIST, "4"));
    return true;
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
