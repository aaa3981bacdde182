#include <skizzod/CADDrawingStandardChecker0403.h>
#include <skizzod/CADNamingChecker0403.h>
#include <skizzod/RuleChecker.h>

namespace mlit_doboku_sekkei_drawing_H29_03 {

RuleChecker::RuleChecker(IRule* rule) : mlit_doboku_sekkei_drawing_H20_05::RuleChecker(rule) {}

RuleChecker::~RuleChecker() = default;

IDataChecker* RuleChecker::createCommonDataChecker(uint32_t checkID) {
    switch (checkID) {
        case 102: return withOwnReporter<CADNamingChecker0403>();
        default: return mlit_doboku_sekkei_drawing_H20_05::RuleChecker::createCommonDataChecker(checkID);
    }
}

IDataDiskLastChecker* RuleChecker::createDiskLastChecker(uint32_t checkID) {
    switch (checkID) {
        case 1004: return withOwnReporter<CADDrawingStandardChecker0403>();
        default: return mlit_doboku_sekkei_drawing_H20_05::RuleChecker::createDiskLastChecker(checkID);
    }
}

}  // namespace mlit_doboku_sekkei_drawing_H29_03
