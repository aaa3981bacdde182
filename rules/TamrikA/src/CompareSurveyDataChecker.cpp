#include <tamrika/CompareSurveyDataChecker.h>
#include <tamrika/SurveySteps.h>

#include <moldo/CheckerSupport.h>
#include <moldo/RoleAccess.h>

#include <garnox/RorozRelate.h>

#include <win32/mbstring.h>

namespace mlit_doboku_sekkei_survey_H15_03 {

namespace {
const char* const kAreaNumber = "測量区域No";
}  // namespace

CompareSurveyDataChecker::CompareSurveyDataChecker(IRule* rule, CheckErrReporter* reporter)
    : CompareDataChecker(rule, reporter) {}

CompareSurveyDataChecker::~CompareSurveyDataChecker() = default;

bool CompareSurveyDataChecker::check(IRoroz* object) const { return CompareDataChecker::check(object); }

bool CompareSurveyDataChecker::isExistAinB(IRoroz* object, const std::string& itemA, const std::string& itemB) const {
    if (rz::mbEqualsNoCase(itemA, kAreaNumber)) return isKuikiNoInKuikiBango(object);
    return CompareDataChecker::isExistAinB(object, itemA, itemB);
}

bool CompareSurveyDataChecker::isKuikiNoInKuikiBango(IRoroz* object) const {
    auto* relation = getRole<RorozRelate>(object, ROLE_RELATE);
    if (relation == nullptr) return false;
    for (IRoroz* related : relation->getRelateList()) {
        if (moldo::rorozIDOf(related) == tamrik::kAreaKind) return true;
    }
    return false;
}

}  // namespace mlit_doboku_sekkei_survey_H15_03
