/*
 * Judges a survey file's name in stages and returns at the first that fails. The formats for the
 * object's place come from the master, the leading part of the name picks one of them, the serial
 * run is tested against it, and last the parent folder must be a class registered for that format.
 * A separate check tests the changeable parts of a name against patterns from the checker items.
 */
#include <tamrikc/SurveyNamingChecker.h>

#include "SurveyChecks0300.h"

#include <tamrika/SurveyCheckSupport.h>

#include <brume/FileInfoGetter.h>
#include <garnox/CheckerItems.h>
#include <garnox/IRoroz.h>
#include <garnox/SurveyClassMasterOperator.h>

#include <win32/mbstring.h>

#include <memory>

namespace mlit_doboku_sekkei_survey_H20_05 {

namespace {

namespace base = mlit_doboku_sekkei_survey_H15_03;

// The keys that stand for every name beginning with them.
const char* const kWholeKeys[] = {"SCHM", "CODE"};

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }

// The serial run of the format (its first run of "#") in the name.
bool serialFits(const std::string& format, const std::string& name, const std::string& extension) {
    const size_t start = format.find('#');
    if (start == std::string::npos) return true;
    const bool underscore = rz::mbEqualsNoCase(extension, "TIF") || rz::mbEqualsNoCase(extension, "JPG");
    for (size_t at = start; at < format.size() && format[at] == '#'; ++at) {
        if (at >= name.size()) return false;
        const char c = name[at];
        const bool fits = at == start ? isDigit(c) || isUpper(c) || (underscore && c == '_') : isDigit(c);
        if (!fits) return false;
    }
    return true;
}

}  // namespace

SurveyNamingChecker::SurveyNamingChecker(IRule* rule, CheckErrReporter* reporter)
    : base::SurveyNamingChecker(rule, reporter) {}

SurveyNamingChecker::~SurveyNamingChecker() = default;

base::CheckReturnTyp SurveyNamingChecker::check_SurveyClassMaster(IRoroz* object, const std::string& fileName) const {
    std::string prefix = AnalysisStr(fileName);
    if (prefix.empty()) return base::NAMING_NOTHING;
    // Cuts a prefix that begins with a whole key down to the key itself, so "SCHMXY" is looked up
    // as "SCHM". Without this the equality test below would miss it.
    for (const char* key : kWholeKeys) {
        if (prefix.compare(0, 4, key) == 0) prefix = key;
    }
    const std::string extension = FileInfoGetter::getExt(fileName);
    std::list<std::string> formats;
    std::string code;
    const base::CheckReturnTyp place = getFormatStringFromMaster(object, formats, code);
    if (place != base::NAMING_OK) return place;

    const std::string* fitting = nullptr;
    for (const std::string& format : formats) {
        // The key is what stands before the first "#", or the whole format if there is none.
        const std::string key = format.substr(0, format.find('#'));
        std::string candidate = prefix;
        const size_t question = key.find('?');
        if (question != std::string::npos) {
            if (question >= candidate.size()) continue;
            // Masks the same position in a copy of the prefix, so that plain equality serves as
            // the match: for key "A?C" the prefix "ABC" becomes "A?C". A prefix too short to have
            // that position cannot match and is skipped.
            candidate[question] = '?';
        }
        if (rz::mbEqualsNoCase(candidate, key)) {
            // The first matching format decides, and later ones are not tried even if its serial
            // run fails. The pointer refers into the formats list, which must stay unchanged while
            // it is used.
            fitting = &format;
            break;
        }
    }
    // No format for this prefix is a different result from a format whose serial run is wrong.
    if (fitting == nullptr) return base::NAMING_NO_MATCH;
    if (!serialFits(*fitting, fileName, extension)) return base::NAMING_ERROR;

    std::unique_ptr<SurveyClassMasterOperator> classes = tamrik::surveyClassMaster(m_pRule);
    if (!classes) return base::NAMING_ERROR;
    std::list<std::string> classNames;
    classes->findClassNameByRegulation(*fitting, classNames);
    IRoroz* folder = tamrik::parentObject(object);
    // An object without a parent is compared under an empty folder name.
    const std::string folderName = folder == nullptr ? std::string() : folder->getName();
    for (const std::string& className : classNames) {
        if (rz::mbEqualsNoCase(className, folderName)) return base::NAMING_OK;
    }
    // The name itself is right here, but its folder is none of the classes registered for the
    // format.
    return base::NAMING_OTHER_CLASS;
}

base::CheckReturnTyp SurveyNamingChecker::getFormatStringFromMaster(IRoroz* object, std::list<std::string>& formats,
                                                                    std::string& suffix) const {
    // The lookup is shared; only the information kind and the sub-class selection are given here.
    return formatsOfPlace(object, formats, suffix, kSurveyInfoKind0300, &bySubClass);
}

bool SurveyNamingChecker::checkChgString(const std::string& name) const {
    // Without checker items there is nothing to test against, so even an empty name passes; with
    // them an empty name fails.
    if (m_pCheckerItems == nullptr) return true;
    const std::string rule = m_pCheckerItems->getValue("命名規則");
    const std::string other = m_pCheckerItems->getValue("その他");
    const std::string exception = m_pCheckerItems->getValue("例外");
    if (name.empty()) return false;
    // The exception pattern applies when the first dot stands exactly at its length: with a
    // pattern of 8 characters, "ABCDEFGH.XML" uses it and "ABCDEFG.XML" uses the normal rule. A
    // name without a dot also uses the normal rule.
    const bool byException = !exception.empty() && name.find('.') == exception.size();
    return checkChgStringSub(name, byException ? exception : rule, other);
}

bool SurveyNamingChecker::checkChgStringSub(const std::string& name, const std::string& pattern,
                                            const std::string& other) const {
    return changeablePartsPass(name, pattern, other, true);
}

}  // namespace mlit_doboku_sekkei_survey_H20_05
