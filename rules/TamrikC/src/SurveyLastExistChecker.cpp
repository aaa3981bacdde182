/*
 * Runs the checks of this rule by walking the target rows and sending each target to the check its
 * type letter names. The checks report through one shared function and their return values are not
 * used, so a failed check does not stop the rows after it. Draftlink is loaded on first demand,
 * shared by the drawings of one run and released when the run ends.
 */
#include "SurveyLastExistCheck.h"

#include <tamrikc/SurveyLastExistChecker.h>

#include <tamrika/SurveyCheckSupport.h>

#include <moldo/DraftlinkLibrary.h>

#include <axiomet/CheckErrReporter.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CommonFunction.h>

namespace mlit_doboku_sekkei_survey_depend_H20_05 {

namespace {

const char* const kNoDraftlink = "Draftlinkを読み込めないため、SXF図面のバージョンは検査しません。";

// Draftlink goes when action ends, also when a missing manager ends it.
class LibraryRelease {
public:
    explicit LibraryRelease(std::unique_ptr<moldo::DraftlinkLibrary>& library) : m_library(library) {}
    LibraryRelease(const LibraryRelease&) = delete;
    LibraryRelease& operator=(const LibraryRelease&) = delete;
    ~LibraryRelease() { m_library.reset(); }

private:
    std::unique_ptr<moldo::DraftlinkLibrary>& m_library;
};

}  // namespace

SurveyLastExistChecker::SurveyLastExistChecker(IRule* rule, CheckErrReporter* reporter)
    : mlit_doboku_sekkei_survey_depend_H16_06::SurveyLastExistChecker(rule, reporter) {}

SurveyLastExistChecker::~SurveyLastExistChecker() = default;

bool SurveyLastExistChecker::action() const {
    // Must stand before the walk: its destructor drops the library on every way out, while
    // clearing the flag lets the next run try to load again.
    LibraryRelease release(m_hSxfLibrary);
    m_sxfTried = false;
    forEachTargetRow([this](IRoroz* target, const std::string& type) {
        if (type == "F") {
            checkCompareSuveyInfo(target);
        } else if (type == "S") {
            checkFindKenteiInfo(target);
        } else if (type == "G") {
            checkRelateSurveyFileInfo(target);
        } else if (type == "D") {
            checkFindSurveyDocInfo(target);
        } else if (type == "N") {
            checkOthrsOyoOthrsRenban(target);
        } else if (type == "E") {
            checkSxfVersion(target);
        } else if (type == "R") {
            checkDocRenban(target);
        } else if (type == "X") {
            CompareFolderPathCheck(target);
        }
    });
    // True says only that the walk was completed; what the checks found is in the reporter.
    return true;
}

// Cuts at the last slash, so "A/B/C" gives "A/B". A path without a slash comes back whole, not
// empty.
std::string SurveyLastExistChecker::getParentFolderName(const std::string& path) const {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(0, slash);
}

void SurveyLastExistChecker::report(IRoroz* object, const std::string& item, const std::string& content,
                                    const char* number) const {
    m_pReporter->createReport_XMLContents(object, survey_exist::kError, item, content,
                                          tamrik::messageText(CheckErrMsgOperator::CDM_SURVEY, number));
}

const moldo::DraftlinkLibrary* SurveyLastExistChecker::draftlink() const {
    if (!m_sxfTried) {
        // Set before the load, so that a failed load is not repeated and its message is logged
        // once a run. Callers then get null for the rest of the run.
        m_sxfTried = true;
        m_hSxfLibrary.reset(new moldo::DraftlinkLibrary());
        if (!m_hSxfLibrary->loaded()) {
            CommonFunction::errorLogging(kNoDraftlink);
            m_hSxfLibrary.reset();
        }
    }
    return m_hSxfLibrary.get();
}

}  // namespace mlit_doboku_sekkei_survey_depend_H20_05
