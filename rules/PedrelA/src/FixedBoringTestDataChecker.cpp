#include <pedrela/FixedBoringTestDataChecker.h>

#include <pedrela/BoringCommonFunction.h>
#include <pedrela/SoilKinds.h>

#include <moldo/RoleAccess.h>

#include <axiomet/CheckErrReporter.h>
#include <brume/StringUtil.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CommonFunction.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>

#include <win32/mbstring.h>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

namespace {

const char* const kItems[] = {"試験コード", "規格番号", "基準番号"};

}  // namespace

FixedBoringTestDataChecker::FixedBoringTestDataChecker(IRule* rule, CheckErrReporter* reporter)
    : FixedDataChecker(rule, reporter) {}

FixedBoringTestDataChecker::~FixedBoringTestDataChecker() = default;

bool FixedBoringTestDataChecker::check_FixedDataInFile(IRoroz* object, const std::string& value,
                                                       const std::string& file, const std::string& source) const {
    bool passed = true;
    if (checkByRule(object, value, file, passed)) return passed;
    return FixedDataChecker::check_FixedDataInFile(object, value, file, source);
}

bool FixedBoringTestDataChecker::check_FixedDataInSameFile(IRoroz* object, const std::string& value,
                                                           const std::string& file, const std::string& source) const {
    bool passed = true;
    if (checkByRule(object, value, file, passed)) return passed;
    return FixedDataChecker::check_FixedDataInSameFile(object, value, file, source);
}

bool FixedBoringTestDataChecker::checkByRule(IRoroz* object, const std::string& value, const std::string& file,
                                             bool& passed) const {
    passed = true;
    if (value.empty() || file.empty()) return true;
    int row = -1;
    if (!isRuleCheck(m_itemName, row)) return false;
    std::string message;
    if (row == 0) {
        if (check_RuleA(value, file)) return true;
        message = BoringCommonFunction::getErrCheckMsg(CheckErrMsgOperator::CDM_FIXED, "3");
    } else {
        if (check_RuleB(object, value, file)) return true;
        message = formatString(BoringCommonFunction::getErrCheckMsg(CheckErrMsgOperator::CDM_FIXED, "4").c_str(),
                               m_itemName.c_str());
    }
    // reported here, so the engine adds none
    m_pReporter->createReport_XMLContents(object, Evaluation::Error, m_itemName, value, message);
    return true;
}

bool FixedBoringTestDataChecker::check_RuleA(const std::string& value, const std::string& fileName) const {
    return BoringCommonFunction::searchItemFromMaster({value}, fileName);
}

bool FixedBoringTestDataChecker::check_RuleB(IRoroz* object, const std::string& value,
                                             const std::string& fileName) const {
    const std::string code = CommonFunction::getXMLSpecialData(object, SchemaDefsType::SPECIAL_TEST_CODE);
    if (!check_RuleA(code, fileName)) return true;
    return BoringCommonFunction::searchItemFromMaster({value, code}, fileName);
}

bool FixedBoringTestDataChecker::isRuleCheck(const std::string& item, int& row) const {
    for (int i = 0; i < 3; ++i) {
        if (rz::mbEqualsNoCase(item, kItems[i])) {
            row = i;
            return true;
        }
    }
    row = -1;
    return false;
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
