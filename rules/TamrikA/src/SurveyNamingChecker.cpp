/*
 * Checks the survey file names written in XML data against the formats of the survey class master.
 * check runs through the named values; a name is cut to its leading letters, compared with the
 * formats for the parent's place, tested for digits, and then the class of the matching format is
 * compared with the parent's name. The result travels as a CheckReturnTyp, and only check turns it
 * into a report. The current row is shared through m_pCheckerItems, which must be set before a
 * name is analysed.
 */
#include <tamrika/SurveyCheckSupport.h>
#include <tamrika/SurveyNamingChecker.h>

#include <survey/SurveyRule.h>

#include <moldo/CheckerSupport.h>

#include <axiomet/AbstractIRule.h>
#include <axiomet/CheckErrReporter.h>
#include <axiomet/RulesFactory.h>
#include <brume/ManagerAccess.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CheckerItems.h>
#include <garnox/CommonFunction.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>
#include <garnox/SurveyClassMasterOperator.h>

#include <win32/mbstring.h>

#include <memory>
#include <vector>

namespace mlit_doboku_sekkei_survey_H15_03 {

namespace {

// the item of message "10" under every guideline
const char* const kResultName = "測量成果名称";

}  // namespace

SurveyNamingChecker::SurveyNamingChecker(IRule* rule, CheckErrReporter* reporter) : NamingChecker(rule, reporter) {}

SurveyNamingChecker::~SurveyNamingChecker() = default;

// Visits all values even after one has failed, so that every bad name gets its own message; one
// failure makes the whole result false. An object without XML data ends the run with true,
// whatever came before.
bool SurveyNamingChecker::forEachNamedValue(
    IRoroz* object, const std::function<bool(const std::string& item, const std::string& value)>& visit) const {
    bool result = true;
    for (CheckerItems* row : moldo::rowsOf(m_pParam)) {
        // Must come before the visit, because AnalysisStr takes the naming rule from this row.
        m_pCheckerItems = row;
        const std::string item = row->getValue("項目名");
        if (!isCheckTarget(moldo::rorozIDOf(object), moldo::targetsOf(*row))) continue;
        RorozXmlData* data = moldo::xmlDataOf(object);
        if (data == nullptr) return true;
        for (const std::string& value : moldo::recordValues(*data, item)) {
            if (!visit(item, value)) result = false;
        }
    }
    return result;
}

bool SurveyNamingChecker::check(IRoroz* object) const {
    std::string resultName;
    IRoroz* parent = tamrik::parentObject(object);
    return forEachNamedValue(object, [&](const std::string& item, const std::string& value) {
        bool result = true;
        const CheckReturnTyp verdict = check_SurveyNamingRule(object, value);
        // Fetched with the first value and reused for the others, as the label does not depend on
        // the value.
        if (resultName.empty()) resultName = survey::getSurveyLabel(m_pRule, survey::LABEL_RESULT_NAME);
        switch (verdict) {
            case NAMING_ERROR:
                m_pReporter->createReport_XMLContents(object, Evaluation::Error, item, value,
                                                      tamrik::messageText(CheckErrMsgOperator::CDM_NAMING, "1"));
                break;
            case NAMING_NO_FORMAT:
                m_pReporter->createReport_XMLContents(
                    object, Evaluation::Warning, item, value,
                    tamrik::messageText(CheckErrMsgOperator::CDM_NAMING, "3", {resultName}));
                break;
            case NAMING_OTHER_CLASS:
                // The message needs the parent's name, so nothing is written without a parent; the
                // value still counts as failed below.
                if (parent != nullptr) {
                    m_pReporter->createReport_XMLContents(
                        object, Evaluation::Warning, kResultName, parent->getName(),
                        tamrik::messageText(CheckErrMsgOperator::CDM_NAMING, "10", {resultName}));
                }
                break;
            case NAMING_NO_MATCH:
                if (parent != nullptr) {
                    m_pReporter->createReport_XMLContents(
                        object, Evaluation::Warning, survey::getSurveyLabel(m_pRule, survey::LABEL_RESULT_FILE_NAME), value,
                        tamrik::messageText(CheckErrMsgOperator::CDM_NAMING, "11"));
                }
                break;
            case NAMING_OK:
            case NAMING_NOTHING:
                break;
        }
        if (verdict != NAMING_OK && verdict != NAMING_NOTHING) result = false;
        // report83Format stands first so that it also runs for a name that has already failed;
        // with the operands swapped, its message would be lost.
        return report83Format(object, item, value) && result;
    });
}

bool SurveyNamingChecker::report83Format(IRoroz* object, const std::string& item, const std::string& value) const {
    if (check83Format(value)) return true;
    m_pReporter->createReport_XMLContents(object, Evaluation::Error, item, value,
                                          tamrik::messageText(CheckErrMsgOperator::CDM_NAMING, "2"));
    return false;
}

// The character test is made only for names the class master accepted. Any other verdict,
// NAMING_NOTHING included, is returned unchanged.
CheckReturnTyp SurveyNamingChecker::check_SurveyNamingRule(IRoroz* object, const std::string& fileName) const {
    const CheckReturnTyp verdict = check_SurveyClassMaster(object, fileName);
    if (verdict != NAMING_OK) return verdict;
    return checkChgString(fileName) ? NAMING_OK : NAMING_ERROR;
}

// Cuts the name after the position of the last 'a' in the naming rule. Rule "aannn" and name
// "KA001" give "KA". A rule without 'a' gives an empty string, which the caller takes as nothing
// to check.
std::string SurveyNamingChecker::AnalysisStr(const std::string& fileName) const {
    const std::string rule = m_pCheckerItems == nullptr ? std::string() : m_pCheckerItems->getValue("命名規則");
    const size_t last = rule.rfind('a');
    if (last == std::string::npos) return std::string();
    return fileName.substr(0, last + 1);
}

CheckReturnTyp SurveyNamingChecker::check_SurveyClassMaster(IRoroz* object, const std::string& fileName) const {
    std::string compared = AnalysisStr(fileName);
    if (compared.empty()) return NAMING_NOTHING;
    std::list<std::string> formats;
    std::string suffix;
    const CheckReturnTyp place = getFormatStringFromMaster(object, formats, suffix);
    if (place != NAMING_OK) return place;

    // Points into the formats list, which must stay unchanged until the method ends.
    const std::string* matching = nullptr;
    for (const std::string& format : formats) {
        // The fixed part of a format ends at its first '#'. For "K?###" it is "K?", and the name's
        // "KA" becomes "K?" before the comparison, so any character fits at the mark. A format
        // without '#' is compared whole.
        const std::string head = format.substr(0, format.find('#'));
        const size_t question = head.find('?');
        // the name keeps the mark for the formats after this one too
        if (question != std::string::npos && question < compared.size()) compared[question] = '?';
        if (rz::mbEqualsNoCase(compared, head)) {
            matching = &format;
            break;
        }
    }
    if (matching == nullptr) return NAMING_NO_MATCH;

    // The first run of '#' demands digits at the same positions of the full name: for "K?###",
    // positions 2 to 4 of "KA001". A name that ends too early fails as well.
    const size_t runStart = matching->find('#');
    if (runStart != std::string::npos) {
        for (size_t at = runStart; at < matching->size() && (*matching)[at] == '#'; ++at) {
            if (at >= fileName.size() || fileName[at] < '0' || fileName[at] > '9') return NAMING_ERROR;
        }
    }

    std::unique_ptr<SurveyClassMasterOperator> classes = tamrik::surveyClassMaster(m_pRule);
    if (!classes) return NAMING_ERROR;
    IRoroz* parent = tamrik::parentObject(object);
    const std::string parentName = parent == nullptr ? std::string() : parent->getName();
    auto* surveyRule = dynamic_cast<AbstractIRule*>(survey::getSurveyIRule(m_pRule));
    // Under this version several classes may share one regulation, so one class name equal to the
    // parent's name is enough.
    if (survey::isMinistryVersion(surveyRule, survey::Versions::OnlyH17_06)) {
        std::list<std::string> names;
        classes->findClassNameByRegulation(*matching, names);
        for (const std::string& name : names) {
            if (rz::mbEqualsNoCase(name, parentName)) return NAMING_OK;
        }
        return NAMING_OTHER_CLASS;
    }
    const std::string className = classes->findClassNameByRegulation(*matching);
    if (rz::mbEqualsNoCase(className, parentName)) return NAMING_OK;
    // A class name of two words is also accepted by its second word: class "X Y" fits a parent
    // named "Y".
    std::vector<std::string> parts;
    if (CommonFunction::getTokenMBString(className, parts, ' ') == 2 && rz::mbEqualsNoCase(parts[1], parentName)) {
        return NAMING_OK;
    }
    return NAMING_OTHER_CLASS;
}

// The subdivision takes part in the search only when there is one and the rule governing the
// parent is of the one version named here. Extra kind 0 is passed on for the related record.
CheckReturnTyp SurveyNamingChecker::getFormatStringFromMaster(IRoroz* object, std::list<std::string>& formats,
                                                              std::string& suffix) const {
    return formatsOfPlace(object, formats, suffix, 0, [](IRoroz* parent, const std::string& subDivision) {
        auto& rules = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY);
        auto* governing = dynamic_cast<AbstractIRule*>(rules.getIRuleByRorozID(moldo::rorozIDOf(parent)));
        return !subDivision.empty() && survey::isMinistryVersion(governing, survey::Versions::OnlyH17_06);
    });
}

// Builds the place in the class master from the parent's data and fetches the formats valid there.
// NAMING_NOTHING means that data needed for the check is absent, NAMING_NO_FORMAT that the place
// is known but has no format. The suffix is written only when a related record supplies a
// subdivision.
CheckReturnTyp SurveyNamingChecker::formatsOfPlace(
    IRoroz* object, std::list<std::string>& formats, std::string& suffix, unsigned int alsoKind,
    const std::function<bool(IRoroz*, const std::string&)>& bySubDivision) const {
    IRoroz* parent = tamrik::parentObject(object);
    RorozXmlData* parentData = moldo::xmlDataOf(parent);
    if (parentData == nullptr) return NAMING_NOTHING;
    const std::string division = parentData->getData(survey::getSurveyLabel(m_pRule, survey::LABEL_DIVISION_FOLDER));
    const std::string resultClass =
        parentData->getData(survey::getSurveyLabel(m_pRule, survey::LABEL_RESULT_CLASS_FOLDER));
    if (division.empty() || resultClass.empty()) return NAMING_NOTHING;
    std::string place = tamrik::surveyClassPath(division, resultClass);
    std::unique_ptr<SurveyClassMasterOperator> classes = tamrik::surveyClassMaster(m_pRule);
    if (!classes) return NAMING_ERROR;
    if (!parent->hasRole(ROLE_RELATE)) return NAMING_NOTHING;
    // The related record is optional; without one, the place stays at the result class and the
    // subdivision empty.
    IRoroz* record = tamrik::relatedSurveyInfo(parent, alsoKind);
    std::string subDivision;
    if (record != nullptr) {
        RorozXmlData* recordData = moldo::xmlDataOf(record);
        if (recordData == nullptr) return NAMING_NOTHING;
        std::string value = recordData->getData(survey::getSurveyLabel(m_pRule, survey::LABEL_SUBDIVISION));
        if (value.empty()) return NAMING_NOTHING;
        // Tested before the suffix is taken, so a subdivision of a single byte never gets that
        // far.
        if (value.size() == 1) return NAMING_ERROR;
        suffix = tamrik::takeSubDivisionSuffix(value);
        const std::string regulation = classes->getRegulationName(value, place, SurveyClassMasterOperator::SVY_LEVEL_3);
        // The search goes one level deeper when the master knows the subdivision: "P" with
        // regulation "R" becomes "P/R". Otherwise the place stays as it was.
        if (!regulation.empty()) place += "/" + regulation;
        subDivision = value;
    }
    formats = bySubDivision(parent, subDivision)
                  ? classes->getFormatString(subDivision, place, SurveyClassMasterOperator::SVY_LEVEL_4)
                  : classes->getFormatString(place, SurveyClassMasterOperator::SVY_LEVEL_4);
    return formats.empty() ? NAMING_NO_FORMAT : NAMING_OK;
}

// Replaces the first mark only: "K?#?" with "A" becomes "KA#?". Text without a mark is left as it
// is.
void SurveyNamingChecker::replaceQuestionMark(IRoroz*, std::string& text, const std::string& replacement) const {
    const size_t question = text.find('?');
    if (question != std::string::npos) text.replace(question, 1, replacement);
}

}  // namespace mlit_doboku_sekkei_survey_H15_03
