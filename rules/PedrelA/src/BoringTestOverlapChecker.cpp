#include <pedrela/BoringTestOverlapChecker.h>

#include <pedrela/BoringCommonFunction.h>
#include <pedrela/SoilKinds.h>

#include <moldo/CheckerSupport.h>
#include <moldo/RoleAccess.h>

#include <axiomet/CheckErrReporter.h>
#include <brume/StringUtil.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CheckerItems.h>
#include <garnox/CommonFunction.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozFolder.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>
#include <garnox/TreeNode.h>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

BoringTestOverlapChecker::BoringTestOverlapChecker(IRule* rule, CheckErrReporter* reporter)
    : OverlapChecker(rule, reporter) {}

BoringTestOverlapChecker::~BoringTestOverlapChecker() = default;

bool BoringTestOverlapChecker::check(IRoroz* object) const {
    if (moldo::rorozIDOf(object) != soil::kExchangeData) return OverlapChecker::check(object);
    bool result = true;
    for (CheckerItems* row : moldo::rowsOf(m_pParam)) {
        m_pCheckerItems = row;
        const std::string item = row->getValue("項目名");
        const std::string type = row->getValue("チェックタイプ");
        if (!isCheckTarget(soil::kExchangeData, moldo::targetsOf(*row))) continue;
        RorozXmlData* data = getRole<RorozXmlData>(object, ROLE_XMLDATA);
        if (data == nullptr) return false;
        m_itemName = item;
        const std::string value = data->getData(item);
        bool passed = true;
        if (type == "N") {
            passed = check_Overlap_Simple(object, value, item);
        } else if (moldo::isSerialType(type)) {
            passed = check_Overlap_Serial(object, value, item);
        } else {
            passed = check_RuleOriginal(type, object, value, item);
        }
        if (!passed) result = false;
    }
    return result;
}

bool BoringTestOverlapChecker::check_RuleOriginal(std::string type, IRoroz* object, const std::string& value,
                                                  const std::string& element) const {
    if (type == "B") return check_BoringTestCheck(object, value, element);
    return OverlapChecker::check_RuleOriginal(type, object, value, element);
}

bool BoringTestOverlapChecker::check_BoringTestCheck(IRoroz* object, const std::string& value,
                                                     const std::string& element) const {
    if (value.empty() || object == nullptr) return false;
    TreeNode* node = object->getTreeMainRef();
    IRoroz* folder = nullptr;
    for (node = node == nullptr ? nullptr : node->getParentNode(); node != nullptr; node = node->getParentNode()) {
        if (moldo::rorozIDOf(node->getReference()) == soil::kDataFolder) {
            folder = node->getReference();
            break;
        }
    }
    if (folder == nullptr) return false;
    RorozFolder* role = getRole<RorozFolder>(folder, ROLE_FOLDER);
    if (role == nullptr) {
        CommonFunction::errorLogging("マスタファイルに不備があります。");
        return false;
    }
    auto record = std::make_unique<OverlapRecord>();
    record->rorozID = soil::kExchangeData;
    record->element = element;
    record->value = role->getPath() + "?" + value;
    bool repeated = false;
    for (const std::unique_ptr<OverlapRecord>& earlier : m_recordList) {
        if (earlier->element == record->element && earlier->value == record->value) {
            repeated = true;
            break;
        }
    }
    m_recordList.push_back(std::move(record));
    if (!repeated) return true;
    const std::string message = formatString(
        BoringCommonFunction::getErrCheckMsg(CheckErrMsgOperator::CDM_OVERLAP, "2").c_str(), element.c_str());
    m_pReporter->createReport_FileComposition(object, Evaluation::Error, message);
    return false;
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
