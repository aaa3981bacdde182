#include <pedrela/DataChecker.h>

#include <pedrela/BoringTestOverlapChecker.h>
#include <pedrela/CompareBoringTestDataChecker.h>
#include <pedrela/ExistBoringTestChecker.h>
#include <pedrela/FixedBoringTestDataChecker.h>
#include <pedrela/NamingBoringTestChecker.h>
#include <pedrela/NumRangeBoringTestChecker.h>
#include <pedrela/STListFileChecker.h>
#include <pedrela/TSFileChecker.h>

#include <moldo/CheckErrReporterImpl.h>

#include <memory>
#include <new>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

namespace {

// The checker of the class with a reporter of its own, which it then owns; null when either
// cannot be made.
template <class Checker>
Checker* withOwnReporter(IRule* rule) {
    std::unique_ptr<CheckErrReporterImpl> reporter(new (std::nothrow) CheckErrReporterImpl());
    if (!reporter) return nullptr;
    Checker* checker = new (std::nothrow) Checker(rule, reporter.get());
    if (checker != nullptr) reporter.release();
    return checker;
}

}  // namespace

DataChecker::DataChecker(IRule* rule) : RuleCheckerImpl(rule) {}

DataChecker::~DataChecker() = default;

IDataChecker* DataChecker::createCommonDataChecker(uint32_t checkID) {
    switch (checkID) {
        case 3: return withOwnReporter<NamingBoringTestChecker>(getIRule());
        case 5: return withOwnReporter<FixedBoringTestDataChecker>(getIRule());
        case 7: return withOwnReporter<NumRangeBoringTestChecker>(getIRule());
        case 8: return withOwnReporter<CompareBoringTestDataChecker>(getIRule());
        default: return RuleCheckerImpl::createCommonDataChecker(checkID);
    }
}

IDataLastChecker* DataChecker::createLastChecker(uint32_t checkID) {
    switch (checkID) {
        case 1: return withOwnReporter<BoringTestOverlapChecker>(getIRule());
        case 2: return withOwnReporter<ExistBoringTestChecker>(getIRule());
        default: return RuleCheckerImpl::createLastChecker(checkID);
    }
}

IDataDiskLastChecker* DataChecker::createDiskLastChecker(uint32_t checkID) {
    if (checkID == 1002) return withOwnReporter<STListFileChecker>(getIRule());
    if (checkID == 1003) return withOwnReporter<TSFileChecker>(getIRule());
    return RuleCheckerImpl::createDiskLastChecker(checkID);
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
