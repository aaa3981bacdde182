#include <tamrika/OverlapSurveyChecker.h>
#include <tamrika/SurveyCheckSupport.h>

#include <moldo/CheckReport.h>
#include <moldo/CheckerSupport.h>
#include <moldo/MoldoUtils.h>
#include <moldo/RoleAccess.h>
#include <moldo/RuleStructure.h>

#include <axiomet/CheckErrReporter.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozFolder.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SchemaMasterOperator.h>
#include <garnox/StructMasterOperator.h>

#include <memory>
#include <unordered_set>

namespace mlit_doboku_sekkei_survey_H15_03 {

namespace {

const char* const kSerialItem = "シリアル番号";

}  // namespace

}  // namespace mlit_doboku_sekkei_survey_H15_03

namespace tamrik {

namespace {

std::string folderPathOf(IRoroz* object) {
    auto* folder = getRole<RorozFolder>(object, ROLE_FOLDER);
    return folder == nullptr ? std::string() : folder->getPath();
}

}  // namespace

bool overlapWithinFolder(SurveyOverlapList& list, CheckErrReporter* reporter, IRoroz* object, const std::string& value,
                         const std::string& element) {
    if (value.empty()) return false;
    IRoroz* parent = parentObject(object);
    std::string folder = folderPathOf(parent);
    if (folder.empty()) folder = folderPathOf(parentObject(parent));
    auto record = std::make_unique<SurveyOverlapRecord>();
    record->rorozID = moldo::rorozIDOf(object);
    record->folder = folder;
    record->element = element;
    record->value = value;
    if (list.append(std::move(record)) == nullptr) return true;
    reporter->createReport_XMLContents(object, Evaluation::Error, element, value,
                                       messageText(CheckErrMsgOperator::CDM_OVERLAP, "2", {element}));
    return false;
}

}  // namespace tamrik

namespace mlit_doboku_sekkei_survey_H15_03 {

OverlapSurveyChecker::OverlapSurveyChecker(IRule* rule, CheckErrReporter* reporter) : OverlapChecker(rule, reporter) {}

OverlapSurveyChecker::~OverlapSurveyChecker() = default;

bool OverlapSurveyChecker::action() const {
    m_SimpleExList.reserve(m_targetList.size());
    OverlapChecker::action();
    check_SeriestNum();
    return true;
}

bool OverlapSurveyChecker::schemaReadable() const {
    if (m_schemaReadable < 0) {
        m_schemaReadable =
            moldo::openMasterOperator<SchemaMasterOperator>(moldo::ruleMaster(m_pRule, MASTER_SCHEMA)) ? 1 : 0;
    }
    return m_schemaReadable == 1;
}

bool OverlapSurveyChecker::check_RuleOriginal(std::string type, IRoroz* object, const std::string& value,
                                              const std::string& element) const {
    if (type != "Y") return true;
    if (!schemaReadable()) return false;
    IRoroz* parent = tamrik::parentObject(object);
    if (parent == nullptr || !parent->hasRole(ROLE_XMLDATA)) return false;
    return check_Overlap_SimpleEx(object, value, element);
}

bool OverlapSurveyChecker::check_Overlap_SimpleEx(IRoroz* object, const std::string& value,
                                                  const std::string& element) const {
    return tamrik::overlapWithinFolder(m_SimpleExList, m_pReporter, object, value, element);
}

bool OverlapSurveyChecker::check_SeriestNum() const {
    const size_t count = m_serialList.size();
    if (count == 0 || m_targetList.empty()) return true;
    const std::unordered_set<std::string> serials(m_serialList.begin(), m_serialList.end());
    IRoroz* first = m_targetList.front();
    std::unique_ptr<StructMasterOperator> structure;
    for (size_t number = 1; number <= count; ++number) {
        if (serials.count(std::to_string(number)) != 0) continue;
        if (!structure) structure = moldo::openStructureMaster(m_pRule);
        if (!structure) return false;
        const std::string content;
        const std::string item = kSerialItem;
        moldo::CheckFields fields;
        fields.named = true;
        fields.objectID = first->getID();
        fields.fileName = structure->getName(moldo::rorozIDOf(first));
        fields.mediumOf = first;
        fields.itemName = &item;
        fields.content = &content;
        moldo::reportCheck(&MoldoUtils::CH_Log, fields, Evaluation::Error,
                           tamrik::messageText(CheckErrMsgOperator::CDM_OVERLAP, "4"));
    }
    return true;
}

}  // namespace mlit_doboku_sekkei_survey_H15_03
