#include <skizzoc/ExistDrawingChecker.h>
#include <skizzoc/RuleChecker.h>

namespace mlit_doboku_sekkei_drawing_H20_05 {

RuleChecker::RuleChecker(IRule* rule) : mlit_doboku_sekkei_drawing_H16_06::RuleChecker(rule) {}

RuleChecker::~RuleChecker() = default;

IDataLastChecker* RuleChecker::createLastChecker(uint32_t checkID) {
    if (checkID == 2) return withOwnReporter<ExistDrawingChecker>();
    return mlit_doboku_sekkei_drawing_H16_06::RuleChecker::createLastChecker(checkID);
}

}  // namespace mlit_doboku_sekkei_drawing_H20_05
