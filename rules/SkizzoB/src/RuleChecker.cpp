#include <skizzob/ExistDrawingChecker.h>
#include <skizzob/RuleChecker.h>

namespace mlit_doboku_sekkei_drawing_H16_06 {

RuleChecker::RuleChecker(IRule* rule) : mlit_doboku_sekkei_drawing_H15_07::RuleChecker(rule) {}

RuleChecker::~RuleChecker() = default;

IDataLastChecker* RuleChecker::createLastChecker(uint32_t checkID) {
    if (checkID == 2) return withOwnReporter<ExistDrawingChecker>();
    return RuleCheckerImpl::createLastChecker(checkID);
}

IDataDiskLastChecker* RuleChecker::createDiskLastChecker(uint32_t checkID) {
    return RuleCheckerImpl::createDiskLastChecker(checkID);
}

}  // namespace mlit_doboku_sekkei_drawing_H16_06
