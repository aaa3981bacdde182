#include <skizzob/CADDrawingStandardChecker0300.h>
#include <skizzob/CADNamingChecker0300.h>
#include <skizzob/CompareDrawingDataChecker.h>
#include <skizzob/ExistDrawingChecker.h>
#include <skizzob/FixedDrawingDataChecker.h>
#include <skizzob/OverlapDrawingChecker.h>
#include <skizzob/RuleChecker.h>

namespace mlit_doboku_sekkei_drawing_H16_06 {

RuleChecker::RuleChecker(IRule* rule) : mlit_doboku_sekkei_drawing_H15_07::RuleChecker(rule) {}

RuleChecker::~RuleChecker() = default;

IDataChecker* RuleChecker::createCommonDataChecker(uint32_t checkID) {
    switch (checkID) {
        case 5: return withOwnReporter<FixedDrawingDataChecker>();
        case 8: return withOwnReporter<CompareDrawingDataChecker>();
        case 102: return withOwnReporter<CADNamingChecker0300>();
        default: return RuleCheckerImpl::createCommonDataChecker(checkID);
    }
}

IDataLastChecker* RuleChecker::createLastChecker(uint32_t checkID) {
    switch (checkID) {
        case 1: return withOwnReporter<OverlapDrawingChecker>();
        case 2: return withOwnReporter<ExistDrawingChecker>();
        default: return RuleCheckerImpl::createLastChecker(checkID);
    }
}

IDataDiskLastChecker* RuleChecker::createDiskLastChecker(uint32_t checkID) {
    switch (checkID) {
        case 1004: return withOwnReporter<CADDrawingStandardChecker0300>();
        default: return RuleCheckerImpl::createDiskLastChecker(checkID);
    }
}

}  // namespace mlit_doboku_sekkei_drawing_H16_06
