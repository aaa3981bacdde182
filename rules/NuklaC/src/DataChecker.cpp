#include <nuklac/DataChecker.h>

#include <nuklac/CompareBoringPicDataChecker.h>

#include <moldo/CheckErrReporterImpl.h>

#include <memory>

namespace mlit_doboku_kouji_BORING_PIC_H28_10 {

DataChecker::DataChecker(IRule* rule) : mlit_doboku_kouji_BORING_PIC_H15_07::DataChecker(rule) {}

DataChecker::~DataChecker() = default;

IDataChecker* DataChecker::createCommonDataChecker(uint32_t checkID) {
    if (checkID != 8) return mlit_doboku_kouji_BORING_PIC_H15_07::DataChecker::createCommonDataChecker(checkID);
    std::unique_ptr<CheckErrReporterImpl> reporter(new CheckErrReporterImpl());
    IDataChecker* checker = new CompareBoringPicDataChecker(getIRule(), reporter.get());
    reporter.release();
    return checker;
}

}  // namespace mlit_doboku_kouji_BORING_PIC_H28_10
