#include <tamrikd/DataCheckerDepend0300.h>
#include <tamrikd/ExtensionSurveyChecker.h>
#include <tamrikd/SurveyNamingChecker.h>

#include <tamrika/CheckerFactory.h>
#include <tamrika/SurveyCheckSupport.h>

#include <moldo/RoleAccess.h>

#include <axiomet/CheckErrReporter.h>
#include <brume/FileInfoGetter.h>
#include <brume/MasterData.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozRealFile.h>
#include <garnox/SurveyClassMasterOperator.h>

#include <list>
#include <vector>

namespace mlit_doboku_sekkei_sruvey_DOC_H20_05 {

using mlit_doboku_sekkei_survey_H15_03::CheckReturnTyp;

namespace {

const size_t kShortestStem = 6;

const std::vector<tamrik::CheckerRow<IDataChecker>>& commonRows() {
    static const std::vector<tamrik::CheckerRow<IDataChecker>> rows = {
        {3, &tamrik::makeChecker<SurveyNamingChecker, IDataChecker>},
    };
    return rows;
}

const std::vector<tamrik::CheckerRow<IDataLastChecker>>& lastRows() {
    static const std::vector<tamrik::CheckerRow<IDataLastChecker>> rows = {
        {11, &tamrik::makeChecker<ExtensionSurveyChecker, IDataLastChecker>},
    };
    return rows;
}

}  // namespace

DataCheckerDepend0300::DataCheckerDepend0300(IRule* rule)
    : mlit_doboku_sekkei_survey_depend_H20_05::DataCheckerDepend0300(rule) {}

DataCheckerDepend0300::~DataCheckerDepend0300() = default;

// The fallbacks are named by class: the survey packs' choices in between are passed by.
IDataLastChecker* DataCheckerDepend0300::createLastChecker(uint32_t checkID) {
    return tamrik::checkerFor(lastRows(), checkID, getIRule(), [this](uint32_t id) {
        if (id == 105) return mlit_doboku_sekkei_survey_depend_H20_05::DataCheckerDepend0300::createLastChecker(id);
        return maff_doboku_sekkei_survey_depend_H15_09::DataCheckerDepend::createLastChecker(id);
    });
}

IDataChecker* DataCheckerDepend0300::createCommonDataChecker(uint32_t checkID) {
    return tamrik::checkerFor(commonRows(), checkID, getIRule(),
                              [this](uint32_t id) { return RuleCheckerImpl::createCommonDataChecker(id); });
}

SurveyNamingChecker::SurveyNamingChecker(IRule* rule, CheckErrReporter* reporter)
    : mlit_doboku_sekkei_survey_H20_05::SurveyNamingChecker(rule, reporter) {}

SurveyNamingChecker::~SurveyNamingChecker() = default;

bool SurveyNamingChecker::check(IRoroz* object) const {
    return forEachNamedValue(object, [&](const std::string& item, const std::string& value) {
        bool result = true;
        if (check_SurveyNamingRule(object, value) == mlit_doboku_sekkei_survey_H15_03::NAMING_ERROR) {
            m_pReporter->createReport_XMLContents(object, Evaluation::Error, item, value,
                                                  tamrik::messageText(CheckErrMsgOperator::CDM_NAMING, "1"));
            result = false;
        }
        return report83Format(object, item, value) && result;
    });
}

CheckReturnTyp SurveyNamingChecker::check_SurveyNamingRule(IRoroz*, const std::string& fileName) const {
    return checkChgString(fileName) ? mlit_doboku_sekkei_survey_H15_03::NAMING_OK
                                    : mlit_doboku_sekkei_survey_H15_03::NAMING_ERROR;
}

ExtensionSurveyChecker::ExtensionSurveyChecker(IRule* rule, CheckErrReporter* reporter)
    : mlit_doboku_sekkei_survey_H20_05::ExtensionSurveyChecker(rule, reporter) {}

ExtensionSurveyChecker::~ExtensionSurveyChecker() = default;

bool ExtensionSurveyChecker::checkFileExt(IRoroz* file) const {
    auto* real = getRole<RorozRealFile>(file, ROLE_REALFILE);
    const std::string path = real != nullptr ? real->getPath() : std::string();
    if (path.empty()) return true;
    const std::string stem = FileInfoGetter::getFileNameOnly(path);
    const std::string extension = FileInfoGetter::getExt(path);
    IRoroz* parent = tamrik::parentObject(file);
    if (parent == nullptr) return true;
    const std::string folder = "/SURVEY/" + parent->getName();
    SurveyClassMasterOperator* classes = getSurveyClassMasterOperator();
    if (classes == nullptr) return false;
    if (stem.size() < kShortestStem) return false;
    const std::string className = AnalysisStrOthrs(file->getName());
    if (className.empty()) return true;
    std::list<MasterItem> allowed;
    classes->getExtListEx(className, folder, allowed);
    return isAllowedExtension(allowed, extension);
}

}  // namespace mlit_doboku_sekkei_sruvey_DOC_H20_05
