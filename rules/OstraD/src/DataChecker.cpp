#include <ostrad/DataChecker.h>

#include <ostrad/CommonIndexXmlDataChecker.h>

#include <ostraa/FixedIndexDataChecker.h>

#include <moldo/CheckErrReporterImpl.h>

namespace mlit_doboku_sekkei_inded_H20_05 {

DataChecker::DataChecker(IRule* rule) : RuleCheckerImpl(rule) {}

DataChecker::~DataChecker() = default;

IDataChecker* DataChecker::createCommonDataChecker(uint32_t checkID) {
    if (checkID == 5) {
        return new mlit_doboku_sekkei_inded_h13_08::FixedIndexDataChecker(getIRule(), createCheckErrReporter());
    }
    return RuleCheckerImpl::createCommonDataChecker(checkID);
}

IDataChecker* DataChecker::createCommonStandardCheker() {
    return new CommonIndexXmlDataChecker(getIRule(), createCheckErrReporter());
}

}  // namespace mlit_doboku_sekkei_inded_H20_05
