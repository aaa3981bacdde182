#include <skizzob/CADDrawingStandardChecker0300.h>
#include "DrawingMarks.h"

#include <rulepack/SpecKeyType.h>
#include <rulepack/NumberText.h>

#include <moldo/CharDataChecker.h>
#include <moldo/CheckerSupport.h>
#include <moldo/RuleMasterCache.h>

#include <axiomet/CheckErrReporter.h>
#include <axiomet/RulesFactory.h>
#include <brume/IRule.h>
#include <brume/ManagerAccess.h>
#include <brume/MasterData.h>
#include <garnox/CADDefMasterOperator.h>
#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>
#include <garnox/WorkAreaManager.h>

#include <cstdint>
#include <vector>

namespace mlit_doboku_sekkei_drawing_H16_06 {

namespace {

const unsigned int kExclusionMaster = 137;
const char* const kExclusionFile = "conf/NOTCADCHECK_CONSTTYPE.XML";
const char* const kExclusionTarget = "CADチェック除外";
const char* const kExclusionUnreadable = "CADチェック除外工種のマスタ[%s]を読込むことができませんでした。";
const char* const kNoCadDefinitions = "CAD定義マスタを読込むことができないため、レイヤのチェックは行いません。";
const char* const kSchemaFault = "マスタファイルに不備があります。";
const char* const kUndefinedWorkType = "基準で定義されていない対象工種が入力されているため、レイヤのチェックは行いませんでした。";
const char* const kAddedKind = "｢追加図面種類-略語｣が入力されているため、レイヤのチェックは行いませんでした。";

}  // namespace

CADDrawingStandardChecker0300::CADDrawingStandardChecker0300(IRule* rule, CheckErrReporter* reporter)
    : CADDrawingStandardChecker(rule, reporter),
      m_exclusions(kExclusionFile, kExclusionMaster, kExclusionUnreadable),
      m_masters(rule) {}

CADDrawingStandardChecker0300::~CADDrawingStandardChecker0300() = default;

std::string CADDrawingStandardChecker0300::getDrawName(const std::string& classPath) const {
    if (m_drawName.empty()) m_drawName = CADDrawingStandardChecker::getDrawName(classPath);
    return m_drawName;
}

CADDrawingStandardChecker::RED_SETTING_CREATE_RET CADDrawingStandardChecker0300::getCommonConstKind(
    std::list<std::string>& kinds) const {
    std::string workType;
    const RED_SETTING_CREATE_RET read = getKoushuData(workType);
    if (read != RED_CHECK) return read;
    CADDefMasterOperator* definitions = getCADDefMasterOperator();
    if (definitions == nullptr) return RED_CHECK;
    std::vector<MasterData> records;
    definitions->getData(records, CADDefMasterOperator::CAD_CONST_KIND, std::string());
    for (const MasterData& record : records) {
        if (record.getParam(CommonMasterOperator::DRT_DATA).toString() == workType)
            kinds.push_back(record.getParam(CommonMasterOperator::DRT_CONDITION).toString());
    }
    return RED_CHECK;
}

CADDrawingStandardChecker::RED_SETTING_CREATE_RET CADDrawingStandardChecker0300::getKoushuData(
    std::string& workType) const {
    RorozXmlData* data = moldo::xmlDataOf(m_pTarget);
    if (data == nullptr || m_masters.schema() == nullptr) return RED_NOT_MADE;
    const std::string element = m_masters.elementName(marks::kDrawingKind, marks::kWorkType);
    if (element.empty()) return RED_NOT_MADE;
    const std::string value = data->getData(element);
    if (value.empty()) return RED_CHECK;
    if (getCADDefMasterOperator() == nullptr) {
        if (RuleMasterCache::firstTime(m_pRule, kNoCadDefinitions)) CommonFunction::errorLogging(kNoCadDefinitions);
        return RED_NOT_MADE;
    }
    if (!checkDataRange(value)) {
        m_pReporter->createReport_FileContents(m_pTarget, Evaluation::Info, kUndefinedWorkType);
        return RED_FINISHED;
    }
    const std::string addedElement = m_masters.elementName(marks::kDrawingKind, marks::kAddedKind);
    const std::string addedKind = addedElement.empty() ? std::string() : data->getData(addedElement);
    if (!addedKind.empty()) {
        std::list<MasterItem> templates;
        if (getLayerTemplateList(value, addedKind, templates) == 0) {
            m_pReporter->createReport_FileContents(m_pTarget, Evaluation::Info, kAddedKind);
            return RED_FINISHED;
        }
    }
    workType = value;
    return RED_CHECK;
}

bool CADDrawingStandardChecker0300::checkDataRange(const std::string& workType) const {
    if (!CharDataChecker().CheckTypeHalfNum(workType)) return false;
    CADDefMasterOperator* definitions = getCADDefMasterOperator();
    bool listed = false;
    if (definitions != nullptr) {
        std::vector<MasterData> records;
        definitions->getData(records, CADDefMasterOperator::CAD_CONST_KIND, std::string());
        for (const MasterData& record : records) {
            listed = listed || record.getParam(CommonMasterOperator::DRT_DATA).toString() == workType;
        }
    }
    // compared as the unsigned number it is read as: a negative one counts as large
    const uint32_t number = static_cast<uint32_t>(rz::pack::leadingInt(workType));
    if (!listed && number >= static_cast<uint32_t>(marks::kFirstAddedWorkType)) return false;
    // an unreadable exclusion master excludes nothing: the delivery is not to blame
    if (!getNotCadCheckeConstTypeMst()) return true;

    RulesFactory& rules = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY);
    IRule* rule = m_pTarget == nullptr ? nullptr : rules.getIRuleByRorozID(m_pTarget->getType().rorozID);
    if (rule == nullptr) rule = m_pRule;
    const std::string guideline = rz::pack::guidelineOfSpecKeyType(rule == nullptr ? std::string() : rule->getSpecKeyType());
    Properties& settings = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA).getProperties();
    const MasterItem* specClass = settings.findProperty("SpecClass");
    const std::string spec = specClass == nullptr ? std::string() : specClass->toString();

    std::vector<MasterData> exclusions;
    m_exclusions.records()->getData(exclusions, kExclusionTarget, std::string());
    for (const MasterData& record : exclusions) {
        if (record.getParam(CommonMasterOperator::DRT_DISP).toString() != guideline) continue;
        if (record.getParam(CommonMasterOperator::DRT_CONDITION).toString() != spec) continue;
        const int excluded = rz::pack::leadingInt(record.getParam(CommonMasterOperator::DRT_DATA).toString());
        if (static_cast<uint32_t>(excluded) == number) return false;
    }
    return true;
}

bool CADDrawingStandardChecker0300::getNotCadCheckeConstTypeMst() const { return m_exclusions.records() != nullptr; }

bool CADDrawingStandardChecker0300::isSkipLayer(const std::string& layer) const {
    RorozXmlData* data = moldo::xmlDataOf(m_pTarget);
    if (data == nullptr || m_masters.schema() == nullptr) return false;
    const std::string element = m_masters.elementName(marks::kDrawingKind, marks::kPassedLayer);
    if (element.empty()) {
        CommonFunction::errorLogging(kSchemaFault);
        return false;
    }
    for (const std::string& listed : moldo::recordValues(*data, element)) {
        if (listed == layer) return true;
    }
    return false;
}

}  // namespace mlit_doboku_sekkei_drawing_H16_06
