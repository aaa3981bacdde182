/*
 * Defines out of line the constructor and destructors that the H21_04 client classes declare; the
 * checking itself is inherited.
 */
#include <skizzof/ClientClasses.h>

namespace mlit_doboku_sekkei_drawing_vi_vesk_H21_04 {

#include <skizzoe/ClientPackClasses.cpp.inc>

CADNamingChecker_Vesk::~CADNamingChecker_Vesk() = default;

RuleChecker_Vesk::RuleChecker_Vesk(IRule* rule) : VeskRuleChecker(rule) {}
RuleChecker_Vesk::~RuleChecker_Vesk() = default;

}  // namespace mlit_doboku_sekkei_drawing_vi_vesk_H21_04
