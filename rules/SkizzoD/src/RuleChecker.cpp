#include <skizzod/RuleChecker.h>

namespace mlit_doboku_sekkei_drawing_H29_03 {

RuleChecker::RuleChecker(IRule* rule) : mlit_doboku_sekkei_drawing_H20_05::RuleChecker(rule) {}

RuleChecker::~RuleChecker() = default;

}  // namespace mlit_doboku_sekkei_drawing_H29_03
