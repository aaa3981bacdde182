/*
 * Passes the rule on to the VeskRuleChecker template, here laid over the H16_06 drawing pack's
 * RuleChecker.
 */
#include <skizzoe/RuleChecker_Vesk.h>

namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04 {

RuleChecker_Vesk::RuleChecker_Vesk(IRule* rule) : VeskRuleChecker<mlit_doboku_sekkei_drawing_H16_06::RuleChecker>(rule) {}

RuleChecker_Vesk::~RuleChecker_Vesk() = default;

}  // namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04
