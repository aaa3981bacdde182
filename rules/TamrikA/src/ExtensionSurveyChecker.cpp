#include <tamrika/ExtensionSurveyChecker.h>
#include <tamrika/SurveyCheckSupport.h>

#include <survey/SurveyRule.h>

#include <moldo/CheckerSupport.h>
#include <moldo/RoleAccess.h>
#include <moldo/RuleStructure.h>

#include <axiomet/CheckErrReporter.h>
#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CheckerItems.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/Properties.h>
#include <garnox/RorozMedia.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/RorozXmlData.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/SurveyClassMasterOperator.h>
#include <garnox/WorkAreaManager.h>

#include <win32/mbstring.h>

#include <list>

namespace mlit_doboku_sekkei_survey_H15_03 {

namespace {
const char* const kOthers = "OTHRS";
const size_t kBaseLength = 8;
}  // namespace

ExtensionSurveyChecker::ExtensionSurveyChecker(IRule* rule, CheckErrReporter* reporter)
    : IDataLastChecker(rule, reporter) {}

ExtensionSurveyChecker::~ExtensionSurveyChecker() = default;

bool ExtensionSurveyChecker::check(IRoroz*) const { return true; }

bool ExtensionSurveyChecker::action() const {
    const std::vector<CheckerItems*> rows = moldo::rowsOf(m_pParam);
    for (IRoroz* target : m_targetList) {
        for (CheckerItems* row : rows) {
            m_pCurItems = row;
            if (getRole<RorozRealFile>(target, ROLE_REALFILE) == nullptr || checkFileExt(target)) continue;
            m_pReporter->createReport_XMLContents(target, Evaluation::Warning, row->getValue("項目名"), std::string(),
                                                  getErrorMsg(target));
        }
    }
    return true;
}

bool ExtensionSurveyChecker::checkFileExt(IRoroz* file) const {
    return checkFileExtWith(
        file, 0, [](SurveyClassMasterOperator& classes, const ExtPlace& place, std::list<MasterItem>& allowed) {
            return static_cast<int>(classes.getExtListEx(place.code, place.path, allowed));
        });
}

bool ExtensionSurveyChecker::checkFileExtWith(IRoroz* file, unsigned int alsoKind, const ExtLookup& lookup) const {
    const std::string path = moldo::realFilePath(file);
    if (path.empty()) return true;
    const std::string extension = FileInfoGetter::getExt(path);
    ExtPlace place;
    place.parent = tamrik::parentObject(file);
    RorozXmlData* parentData = moldo::xmlDataOf(place.parent);
    if (parentData == nullptr) return true;
    const std::string division = parentData->getData(survey::getSurveyLabel(m_pRule, survey::LABEL_DIVISION_FOLDER));
    const std::string resultClass =
        parentData->getData(survey::getSurveyLabel(m_pRule, survey::LABEL_RESULT_CLASS_FOLDER));
    place.path = tamrik::surveyClassPath(division, resultClass);
    if (!place.parent->hasRole(ROLE_RELATE)) return false;
    place.record = tamrik::relatedSurveyInfo(place.parent, alsoKind);
    SurveyClassMasterOperator* classes = getSurveyClassMasterOperator();
    if (classes == nullptr) return false;
    if (place.record != nullptr) {
        if (!place.record->hasRole(ROLE_XMLDATA)) return true;
        RorozXmlData* recordData = moldo::xmlDataOf(place.record);
        if (recordData == nullptr) return false;
        std::string& subDivision = place.subDivision;
        subDivision = recordData->getData(survey::getSurveyLabel(m_pRule, survey::LABEL_SUBDIVISION));
        for (unsigned int i = 1; i <= classes->getCount(); ++i) {
            const MasterData entry = classes->indexOf(i);
            if (!rz::mbEqualsNoCase(entry.getParam(SurveyClassMasterOperator::SVY_LEVEL).toString(),
                                    SurveyClassMasterOperator::SVY_LEVEL_3)) {
                continue;
            }
            const std::string className = entry.getParam(SurveyClassMasterOperator::SVY_CLASSNAME).toString();
            if (className.empty() || subDivision.find(className) == std::string::npos) continue;
            // a numbered sub-division ("…測量2") is its class's without the number
            if (!rz::mbEqualsNoCase(subDivision, className)) subDivision.pop_back();
            break;
        }
        const std::string regulation =
            classes->getRegulationName(subDivision, place.path, SurveyClassMasterOperator::SVY_LEVEL_3);
        if (!regulation.empty()) place.path += "/" + regulation;
    }
    const std::string name = file->getName();
    place.code = rz::mbEqualsNoCase(resultClass, kOthers) ? AnalysisStrOthrs(name) : AnalysisStr(name);
    if (place.code.empty()) return true;
    std::list<MasterItem> allowed;
    const int count = lookup(*classes, place, allowed);
    if (count < 0) return false;
    return isAllowedExtension(allowed, extension);
}

bool ExtensionSurveyChecker::isAllowedExtension(const std::list<MasterItem>& allowed, const std::string& extension) {
    if (allowed.empty() || allowed.front().toString().empty()) return true;
    for (const MasterItem& entry : allowed) {
        const std::string text = entry.toString();
        if (text == "*" || text == extension) return true;
    }
    return false;
}

std::string ExtensionSurveyChecker::AnalysisStr(const std::string& fileName) const {
    if (fileName.find('.') != kBaseLength) return std::string();
    return fileName.substr(0, 2) + fileName.substr(3, 2);
}

std::string ExtensionSurveyChecker::AnalysisStrOthrs(const std::string& fileName) const {
    if (fileName.find('.') != kBaseLength) return std::string();
    return fileName.substr(0, 5);
}

std::string ExtensionSurveyChecker::getErrorMsg(IRoroz* file) const {
    const std::string format = tamrik::messageText(CheckErrMsgOperator::CDM_EXIST, "1");
    const std::string path = moldo::realFilePath(file);
    auto& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    Properties& settings = workArea.getProperties();
    std::string root = settings.getProperty("ImagePath").toString();
    if (settings.getBoolProperty("MediaCopy")) {
        auto* medium = getRole<RorozMedia>(file, ROLE_MEDIA);
        root = workArea.getWorkDiskPath(medium == nullptr ? 0 : medium->getMediaNum());
    }
    std::string folder = moldo::folderInImage(path, root, true);
    if (folder.empty()) {
        if (std::unique_ptr<StructMasterOperator> structure = moldo::openStructureMaster(m_pRule)) {
            folder = structure->getName(moldo::rorozIDOf(file));
        }
    }
    return CheckMessage::format(format, {folder, FileInfoGetter::getExt(path)});
}

SurveyClassMasterOperator* ExtensionSurveyChecker::getSurveyClassMasterOperator() const {
    if (!m_pSurveyClassOpe) m_pSurveyClassOpe = tamrik::surveyClassMaster(m_pRule);
    return m_pSurveyClassOpe.get();
}

}  // namespace mlit_doboku_sekkei_survey_H15_03
