/*
 * Checks that the files named in survey XML data are present in the SURVEY folder of the medium
 * being read. The work is done in action, which pairs targets with the rows of the check table and
 * calls Check_Main for matching pairs. The current row is shared through m_pCurItems, so it has to
 * be set before Check_Main runs. A value that is not found passes through AppendErrProperties,
 * which fetches the message text, to createErrProperties, which writes the report.
 */
#include <tamrika/SurveyCheckSupport.h>
#include <tamrika/SurveyLastChecker.h>

#include <moldo/CheckReport.h>
#include <moldo/CheckerSupport.h>
#include <moldo/MoldoUtils.h>
#include <moldo/RuleStructure.h>

#include <brume/ManagerAccess.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CheckerItems.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/WorkAreaManager.h>

#include <cstdlib>
#include <memory>

namespace mlit_doboku_sekkei_survey_H15_03 {

namespace {
// Starts with the separator because it is appended directly to the medium's folder name.
const char* const kSurveyFolder = "/SURVEY";
}  // namespace

SurveyLastChecker::SurveyLastChecker(IRule* rule, CheckErrReporter* reporter) : IDataLastChecker(rule, reporter) {}

SurveyLastChecker::~SurveyLastChecker() = default;

// Nothing is tested per object here; see action.
bool SurveyLastChecker::check(IRoroz*) const { return true; }

bool SurveyLastChecker::action() const {
    bool result = true;
    const std::vector<CheckerItems*> rows = moldo::rowsOf(m_pParam);
    for (IRoroz* target : m_targetList) {
        for (CheckerItems* row : rows) {
            m_pCurItems = row;
            if (isCheckTarget(moldo::rorozIDOf(target), moldo::targetsOf(*row))) result = Check_Main(target);
        }
    }
    return result;
}

// Missing files are reported but do not change the return value; false means only that the target
// has the XML role and yet no XML data.
bool SurveyLastChecker::Check_Main(IRoroz* target) const {
    if (target == nullptr || !target->hasRole(ROLE_XMLDATA)) return true;
    RorozXmlData* data = moldo::xmlDataOf(target);
    if (data == nullptr) return false;
    auto& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    const std::string itemName = m_pCurItems == nullptr ? std::string() : m_pCurItems->getValue("項目名");
    // the folder "SURVEY" of the medium being read, as the work area names the folders of a medium
    const unsigned int medium =
        static_cast<unsigned int>(std::atoi(workArea.getProperties().getProperty("MediaNum").toString().c_str()));
    const std::string folder = garnox::mediumFolderName(medium) + kSurveyFolder;
    for (const std::string& value : moldo::recordValues(*data, itemName)) {
        // An empty path from the work area means that the value was not found there. The error
        // goes out without the object's ID.
        if (workArea.getObjectPath(value, folder, medium).empty()) AppendErrProperties(target, itemName, value, "1", false);
    }
    return true;
}

bool SurveyLastChecker::AppendErrProperties(IRoroz* target, const std::string& itemName, const std::string& value,
                                            const std::string& messageNo, bool withObjectID) const {
    return createErrProperties(target, itemName, value, tamrik::messageText(CheckErrMsgOperator::CDM_SURVEY, messageNo),
                               withObjectID);
}

// The fields keep pointers to the item name and the content, so both strings must live until
// reportCheck returns; here they belong to the caller. The object ID stays 0 when it is not wanted
// or there is no target.
bool SurveyLastChecker::createErrProperties(IRoroz* target, const std::string& itemName, const std::string& value,
                                            const std::string& message, bool withObjectID) const {
    moldo::CheckFields fields;
    fields.named = true;
    fields.objectID = withObjectID && target != nullptr ? target->getID() : 0;
    fields.fileName = getRegFileName(target);
    fields.mediumOf = target;
    fields.itemName = &itemName;
    fields.content = &value;
    moldo::reportCheck(&MoldoUtils::CH_Log, fields, Evaluation::Error, message);
    return true;
}

// The name comes from the structure master entry for the target's Roroz ID, not from the object
// itself. It is empty when the master cannot be opened, and the report is still written.
std::string SurveyLastChecker::getRegFileName(IRoroz* target) const {
    std::unique_ptr<StructMasterOperator> structure = moldo::openStructureMaster(m_pRule);
    return structure ? structure->getName(moldo::rorozIDOf(target)) : std::string();
}

}  // namespace mlit_doboku_sekkei_survey_H15_03
