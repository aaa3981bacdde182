#include <skizzoa/RuleChecker.h>

#include <skizzoa/CADExistDrawingChecker.h>

#include <sentrel/CADDrawingStandardChecker.h>

namespace mlit_doboku_sekkei_drawing_H15_07 {

namespace {
const uint32_t kLocation = 9;
const uint32_t kNaming = 3;
const uint32_t kCadLocation = 101;
const uint32_t kCadNaming = 102;
}  // namespace

RuleChecker::RuleChecker(IRule* rule) : RuleCheckerImpl(rule) {}

RuleChecker::~RuleChecker() = default;

bool RuleChecker::isExecuteChecker(uint32_t checkID) {
    if (checkID == kCadLocation) return RuleCheckerImpl::isExecuteChecker(kLocation);
    if (checkID == kCadNaming) return RuleCheckerImpl::isExecuteChecker(kNaming);
    return RuleCheckerImpl::isExecuteChecker(checkID);
}

IDataLastChecker* RuleChecker::createLastChecker(uint32_t checkID) {
    if (checkID == 2) return withOwnReporter<CADExistDrawingChecker>();
    return RuleCheckerImpl::createLastChecker(checkID);
}

IDataDiskLastChecker* RuleChecker::createDiskLastChecker(uint32_t checkID) {
    if (checkID == 1004) return withOwnReporter<CADDrawingStandardChecker>();
    return RuleCheckerImpl::createDiskLastChecker(checkID);
}

}  // namespace mlit_doboku_sekkei_drawing_H15_07
