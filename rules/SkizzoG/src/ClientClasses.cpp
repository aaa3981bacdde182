/*
 * Defines out of line the constructors and destructors that the H30_04 client classes declare; the
 * checking is inherited.
 */
#include <skizzog/ClientClasses.h>

namespace mlit_doboku_sekkei_drawing_vi_vesk_H30_04 {

#include <skizzoe/ClientPackClasses.cpp.inc>

// The inherited class name needs no template arguments here; it means the base over
// CADNamingChecker0403.
CADNamingChecker_Vesk403::CADNamingChecker_Vesk403(IRule* rule, CheckErrReporter* reporter)
    : VeskCADNamingChecker(rule, reporter) {}
CADNamingChecker_Vesk403::~CADNamingChecker_Vesk403() = default;
CADDrawingStandardCheckerVesk0403::~CADDrawingStandardCheckerVesk0403() = default;

RuleChecker_Vesk::RuleChecker_Vesk(IRule* rule) : VeskRuleChecker(rule) {}
RuleChecker_Vesk::~RuleChecker_Vesk() = default;

}  // namespace mlit_doboku_sekkei_drawing_vi_vesk_H30_04
