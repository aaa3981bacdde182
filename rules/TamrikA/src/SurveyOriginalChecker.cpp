#include <tamrika/SurveyCheckSupport.h>
#include <tamrika/SurveyOriginalChecker.h>
#include <tamrika/SurveySteps.h>

#include <survey/SurveyRule.h>

#include <moldo/CheckerSupport.h>

#include <axiomet/CheckErrReporter.h>
#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CheckerItems.h>
#include <garnox/CommonFunction.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>
#include <garnox/SurveyClassMasterOperator.h>
#include <garnox/WorkAreaManager.h>

#include <win32/mbstring.h>
#include <win32/path.h>

#include <memory>

namespace mlit_doboku_sekkei_survey_H15_03 {

namespace {
const char* const kSurvey = "SURVEY";
}  // namespace

SurveyOriginalChecker::SurveyOriginalChecker(IRule* rule, CheckErrReporter* reporter) : IDataChecker(rule, reporter) {}

SurveyOriginalChecker::~SurveyOriginalChecker() = default;

bool SurveyOriginalChecker::check(IRoroz* object) const {
    bool result = true;
    for (CheckerItems* row : moldo::rowsOf(m_pParam)) {
        m_pCurItems = row;
        const std::string item = row->getValue("項目名");
        if (!isCheckTarget(moldo::rorozIDOf(object), moldo::targetsOf(*row))) return result;
        std::string offending;
        if (rz::mbEqualsNoCase(item, survey::getSurveyLabel(m_pRule, survey::LABEL_RESULT_FOLDER_PATH)) ||
            rz::mbEqualsNoCase(item, survey::getSurveyLabel(m_pRule, survey::LABEL_RECORD_FOLDER_PATH))) {
            if (!FolderPathMasterCheck(object, offending)) {
                AppendErrProperties(object, item, offending, "3");
                result = false;
            }
        } else if (rz::mbEqualsNoCase(item, survey::getSurveyLabel(m_pRule, survey::LABEL_DIVISION_FOLDER))) {
            for (const std::string& element : row->getValues("項目名")) {
                offending.clear();
                if (FolderNameMasterCheck(object, element, offending)) continue;
                AppendErrProperties(object, element, offending, "3");
                result = false;
            }
        }
    }
    return result;
}

bool SurveyOriginalChecker::FolderPathMasterCheck(IRoroz* object, std::string& offending) const {
    RorozXmlData* data = moldo::xmlDataOf(object);
    if (data == nullptr || m_pCurItems == nullptr) return true;
    const std::string value = data->getData(m_pCurItems->getValue("項目名"));
    if (value.empty()) return true;
    const std::string path = rz::normaliseSeparators(value);
    std::string folder = FileInfoGetter::getFileName(path);
    const size_t underscore = rz::mbFind(folder, '_');
    if (underscore != std::string::npos) {
        if (!tamrik::numberedSuffixRegisters(folder)) {
            offending = value;
            return false;
        }
        // "DATA_12" stands for its pattern "DATA_?2"
        folder[underscore + 1] = '?';
    }
    std::unique_ptr<SurveyClassMasterOperator> classes = tamrik::classMasterOf(m_pRule);
    if (!classes) {
        offending = value;
        return false;
    }
    const std::string parent = "/" + FileInfoGetter::getParentPath(path);
    const std::string pattern = parent + "/" + folder;
    for (unsigned int i = 1; i <= classes->getCount(); ++i) {
        const MasterData record = classes->indexOf(i);
        if (rz::mbEqualsNoCase(record.getParam(SurveyClassMasterOperator::SVY_PARENTPATH).toString(), pattern)) return true;
    }
    for (const std::string& format : classes->getFormatString(parent, SurveyClassMasterOperator::SVY_LEVEL_3)) {
        if (format == folder) return true;
    }
    offending = value;
    return false;
}

bool SurveyOriginalChecker::FolderNameMasterCheck(IRoroz* object, const std::string& element,
                                                  std::string& offending) const {
    RorozXmlData* data = moldo::xmlDataOf(object);
    if (data == nullptr) return true;
    const std::string value = data->getData(element);
    if (value.empty()) return true;
    std::unique_ptr<SurveyClassMasterOperator> classes = tamrik::surveyClassMaster(m_pRule);
    if (!classes) return false;
    if (!classes->findClassNameByRegulation(value).empty()) return true;
    offending = value;
    return false;
}

bool SurveyOriginalChecker::CompareFolderPathCheck(IRoroz* object) const {
    if (object == nullptr || !object->hasRole(ROLE_XMLDATA)) return true;
    RorozXmlData* data = moldo::xmlDataOf(object);
    if (data == nullptr) return false;
    if (m_pCurItems == nullptr) return true;
    auto& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    const unsigned int media = moldo::mediaOfRun(workArea);
    std::string relative;
    std::string parent = kSurvey;
    for (const std::string& element : m_pCurItems->getValues("項目名")) {
        const std::string folder = data->getData(element);
        const std::string above = parent;
        parent = folder;
        if (above.empty() || folder.empty()) continue;
        relative = CommonFunction::getJoinPath(relative, above);
        bool found = false;
        for (unsigned int medium = 1; medium <= media && !found; ++medium) {
            const std::string candidate =
                CommonFunction::getJoinPath(CommonFunction::getJoinPath(workArea.getWorkDiskPath(medium), relative), folder);
            found = !workArea.getObjectPath(candidate, medium).empty();
        }
        if (!found) AppendErrProperties(object, element, folder, "2");
    }
    return true;
}

bool SurveyOriginalChecker::AppendErrProperties(IRoroz* object, const std::string& item, const std::string& value,
                                                const std::string& number) const {
    return m_pReporter->createReport_XMLContents(object, Evaluation::Error, item, value,
                                                 tamrik::messageText(CheckErrMsgOperator::CDM_SURVEY, number, {value}));
}

}  // namespace mlit_doboku_sekkei_survey_H15_03
