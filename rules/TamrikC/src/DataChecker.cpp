#include "DataChecker.h"

#include <tamrikc/DataCheckerDepend0300.h>

#include <tamrika/CheckerFactory.h>
#include <tamrika/CompareSurveyDataChecker.h>
#include <tamrika/FixedSurveyDataChecker.h>
#include <tamrika/LocationSurveyDataChecker.h>
#include <tamrika/SurveyLastChecker.h>

namespace {

namespace base = mlit_doboku_sekkei_survey_H15_03;
using tamrik::CheckerRow;
using tamrik::makeChecker;

const std::vector<CheckerRow<IDataChecker>>& commonRows() {
    static const std::vector<CheckerRow<IDataChecker>> rows = {
        {5, &makeChecker<base::FixedSurveyDataChecker, IDataChecker>},
        {8, &makeChecker<base::CompareSurveyDataChecker, IDataChecker>},
        {9, &makeChecker<base::LocationSurveyDataChecker, IDataChecker>},
    };
    return rows;
}

const std::vector<CheckerRow<IDataLastChecker>>& lastRows() {
    static const std::vector<CheckerRow<IDataLastChecker>> rows = {
        {103, &makeChecker<base::SurveyLastChecker, IDataLastChecker>},
    };
    return rows;
}

}  // namespace

namespace mlit_doboku_sekkei_survey_H20_05 {

DataChecker::DataChecker(IRule* rule) : RuleCheckerImpl(rule) {}

DataChecker::~DataChecker() = default;

IDataLastChecker* DataChecker::createLastChecker(uint32_t checkID) {
    return tamrik::checkerFor(lastRows(), checkID, getIRule(),
                              [this](uint32_t id) { return RuleCheckerImpl::createLastChecker(id); });
}

IDataChecker* DataChecker::createCommonDataChecker(uint32_t checkID) {
    return tamrik::checkerFor(commonRows(), checkID, getIRule(),
                              [this](uint32_t id) { return RuleCheckerImpl::createCommonDataChecker(id); });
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
