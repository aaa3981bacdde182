#include <ostrad/CommonIndexXmlDataChecker.h>

#include <moldo/CheckerSupport.h>

#include <axiomet/CheckErrReporter.h>
#include <axiomet/RulesFactory.h>
#include <brume/IRule.h>
#include <brume/ManagerAccess.h>
#include <garnox/CommonFunction.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>
#include <garnox/WorkAreaManager.h>
#include <win32/mbstring.h>

#include <string>

namespace mlit_doboku_sekkei_inded_H20_05 {

namespace {

const char* const kFarmMachinery = "農林水産省/機械設備工事/設計";
const char* const kEditions[] = {"H26_03_業務管理_1", "H26_04_業務管理（保守点検業務）_1"};
const char* const kBankCode = "左右岸上下線コード";
const char* const kRiverCode = "対象河川コード";
const char* const kRiverCodeGiven = "対象河川コードが記入されている場合は必須入力です。";

}  // namespace

CommonIndexXmlDataChecker::CommonIndexXmlDataChecker(IRule* rule, CheckErrReporter* reporter)
    : mlit_doboku_sekkei_inded_h13_08::CommonIndexXmlDataChecker(rule, reporter) {}

CommonIndexXmlDataChecker::~CommonIndexXmlDataChecker() = default;

bool CommonIndexXmlDataChecker::isRequired(IRoroz* object, unsigned int required, const std::string& item,
                                           const std::string& value) const {
    RulesFactory& rules = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY);
    IRule* objectRule = rules.getIRuleByRorozID(moldo::rorozIDOf(object));
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    const std::string specClass = workArea.getProperties().getProperty("SpecClass");
    if (objectRule == nullptr) {
        // no rule for the object's kind: the engine's rule alone decides
        CommonFunction::generalLogging(
            "対象種別の規則が見つからないため、左右岸上下線コードの必須判定は共通の規則で行います。", 400, nullptr);
    } else {
        const std::string& keyType = objectRule->getSpecKeyType();
        const bool edition = rz::mbEqualsNoCase(keyType, kEditions[0]) || rz::mbEqualsNoCase(keyType, kEditions[1]);
        if (rz::mbEqualsNoCase(specClass, kFarmMachinery) && edition && rz::mbEqualsNoCase(item, kBankCode)) {
            RorozXmlData* data = moldo::xmlDataOf(object);
            if (data != nullptr && value.empty() && !data->getData(kRiverCode).empty()) {
                m_pReporter->createReport_XMLContents(object, Evaluation::Error, item, std::string(), kRiverCodeGiven);
                return false;
            }
        }
    }
    return mlit_doboku_sekkei_inded_h13_08::CommonIndexXmlDataChecker::isRequired(object, required, item, value);
}

}  // namespace mlit_doboku_sekkei_inded_H20_05
