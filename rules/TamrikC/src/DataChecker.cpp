#include "DataChecker.h"

#include <tamrikc/DataCheckerDepend0300.h>

namespace mlit_doboku_sekkei_survey_H20_05 {

namespace {
// the survey-folder check of the first guideline, which this edition does not take
const uint32_t kSurveyFolders = 104;
}  // namespace

DataChecker::DataChecker(IRule* rule) : SurveyTableChecker(rule) {}

DataChecker::~DataChecker() = default;

IDataChecker* DataChecker::createCommonDataChecker(uint32_t checkID) {
    if (checkID == kSurveyFolders) return RuleCheckerImpl::createCommonDataChecker(checkID);
    return SurveyTableChecker::createCommonDataChecker(checkID);
}

}  // namespace mlit_doboku_sekkei_survey_H20_05

namespace mlit_doboku_sekkei_survey_depend_H20_05 {

DataCheckerDepend0300::DataCheckerDepend0300(IRule* rule) : DataCheckerDepend0200(rule) {}

DataCheckerDepend0300::~DataCheckerDepend0300() = default;

// The fallbacks are named by class: DataCheckerDepend0200's own last and disk choices are passed by.
IDataLastChecker* DataCheckerDepend0300::createLastChecker(uint32_t checkID) {
    return DataCheckerDepend::createLastChecker(checkID);
}

IDataDiskLastChecker* DataCheckerDepend0300::createDiskLastChecker(uint32_t checkID) {
    return DataCheckerDepend::createDiskLastChecker(checkID);
}

IDataChecker* DataCheckerDepend0300::createCommonDataChecker(uint32_t checkID) {
    return RuleCheckerImpl::createCommonDataChecker(checkID);
}

}  // namespace mlit_doboku_sekkei_survey_depend_H20_05
