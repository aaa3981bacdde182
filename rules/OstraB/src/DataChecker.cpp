#include <ostrab/DataChecker.h>

#include <ostraa/FixedIndexDataChecker.h>

#include <moldo/CheckErrReporterImpl.h>

namespace mlit_doboku_sekkei_inded_h16_06 {

DataChecker::DataChecker(IRule* rule) : RuleCheckerImpl(rule) {}

DataChecker::~DataChecker() = default;

IDataChecker* DataChecker::createCommonDataChecker(uint32_t checkID) {
    if (checkID == 5) {
        return new mlit_doboku_sekkei_inded_h13_08::FixedIndexDataChecker(getIRule(), createCheckErrReporter());
    }
    return RuleCheckerImpl::createCommonDataChecker(checkID);
}

}  // namespace mlit_doboku_sekkei_inded_h16_06
