/*
 * Makes the checkers of this pack by check id: two ids get the pack's own classes, one gets none,
 * and the rest go to RuleCheckerImpl. Each own checker is made together with a new reporter.
 */
#include "DataChecker.h"

#include "FileCompareChecker.h"
#include "FormatChecker_Vesk.h"

#include <moldo/CheckErrReporterImpl.h>

#include <memory>
#include <new>

namespace mlit_doboku_sekkei_drawing_vesk_H19_04 {

namespace {
// A checker with a reporter of its own; null when either cannot be made.
template <class Checker>
Checker* withOwnReporter(IRule* rule) {
    // The unique_ptr frees the reporter if making the checker throws, so release may only follow
    // the finished constructor. Exceptions other than bad_alloc pass on to the caller.
    try {
        std::unique_ptr<CheckErrReporterImpl> reporter(new CheckErrReporterImpl());
        Checker* checker = new Checker(rule, reporter.get());
        reporter.release();
        return checker;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
}  // namespace

DataChecker::DataChecker(IRule* rule) : RuleCheckerImpl(rule) {}

DataChecker::~DataChecker() = default;

IDataChecker* DataChecker::createCommonDataChecker(uint32_t checkID) {
    switch (checkID) {
        case 4: return withOwnReporter<FormatChecker_Vesk>(getIRule());
        // Without this case the default branch would ask the engine for its check 8.
        case 8: return nullptr;
        default: return RuleCheckerImpl::createCommonDataChecker(checkID);
    }
}

IDataLastChecker* DataChecker::createLastChecker(uint32_t checkID) {
    switch (checkID) {
        case 129: return withOwnReporter<FileCompareChecker>(getIRule());
        default: return RuleCheckerImpl::createLastChecker(checkID);
    }
}

}  // namespace mlit_doboku_sekkei_drawing_vesk_H19_04
