#include <skizzod/RuleChecker.h>

namespace mlit_doboku_sekkei_drawing_H29_03 {

RuleChecker::RuleChecker(IRule* rule) : mlit_doboku_sekkei_drawing_H20_05::RuleChecker(rule) {}

RuleChecker::~RuleChecker() = default;

IDataChecker* RuleChecker::createCommonDataChecker(uint32_t checkID) {
    switch (checkID) {
        case 102: return RuleCheckerImpl::createCommonDataChecker(checkID);
        default: return mlit_doboku_sekkei_drawing_H20_05::RuleChecker::createCommonDataChecker(checkID);
    }
}

IDataDiskLastChecker* RuleChecker::createDiskLastChecker(uint32_t checkID) {
    switch (checkID) {
        case 1004: return RuleCheckerImpl::createDiskLastChecker(checkID);
        default: return mlit_doboku_sekkei_drawing_H20_05::RuleChecker::createDiskLastChecker(checkID);
    }
}

}  // namespace mlit_doboku_sekkei_drawing_H29_03
