#include <nuklaa/DataChecker.h>

#include <nuklaa/CompareBoringPicDataChecker.h>
#include <nuklaa/NamingBoringPicChecker.h>
#include <nuklaa/XslBoringPicChecker.h>

#include <moldo/CheckErrReporterImpl.h>

#include <memory>

namespace mlit_doboku_kouji_BORING_PIC_H15_07 {

DataChecker::DataChecker(IRule* rule) : RuleCheckerImpl(rule) {}

DataChecker::~DataChecker() = default;

IDataChecker* DataChecker::createCommonDataChecker(uint32_t checkID) {
    std::unique_ptr<CheckErrReporterImpl> reporter(new CheckErrReporterImpl());
    IDataChecker* checker = nullptr;
    switch (checkID) {
        case 3: checker = new NamingBoringPicChecker(getIRule(), reporter.get()); break;
        case 8: checker = new CompareBoringPicDataChecker(getIRule(), reporter.get()); break;
        case 14: checker = new XslBoringPicChecker(getIRule(), reporter.get()); break;
        default: return RuleCheckerImpl::createCommonDataChecker(checkID);
    }
    reporter.release();
    return checker;
}

}  // namespace mlit_doboku_kouji_BORING_PIC_H15_07
