#include <lithona/DataChecker.h>

#include <lithona/BoringDataFileChecker.h>
#include <lithona/BoringNamingChecker.h>

#include <moldo/CheckErrReporterImpl.h>

#include <memory>

namespace mlit_doboku_sekkei_BORING_H15_07 {

DataChecker::DataChecker(IRule* rule) : RuleCheckerImpl(rule) {}

DataChecker::~DataChecker() = default;

IDataChecker* DataChecker::createCommonDataChecker(uint32_t checkID) {
    if (checkID != 3) return RuleCheckerImpl::createCommonDataChecker(checkID);
    std::unique_ptr<CheckErrReporterImpl> reporter(new CheckErrReporterImpl());
    IDataChecker* checker = new BoringNamingChecker(getIRule(), reporter.get());
    reporter.release();
    return checker;
}

IDataDiskLastChecker* DataChecker::createDiskLastChecker(uint32_t checkID) {
    if (checkID != 1001) return RuleCheckerImpl::createDiskLastChecker(checkID);
    std::unique_ptr<CheckErrReporterImpl> reporter(new CheckErrReporterImpl());
    IDataDiskLastChecker* checker = new BoringDataFileChecker(getIRule(), reporter.get());
    reporter.release();
    return checker;
}

}  // namespace mlit_doboku_sekkei_BORING_H15_07
