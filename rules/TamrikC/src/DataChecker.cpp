#include "DataChecker.h"

#include <tamrikc/DataCheckerDepend0300.h>
#include <tamrikc/ExtensionSurveyChecker.h>
#include <tamrikc/OverlapSurveyChecker.h>
#include <tamrikc/SurveyLastExistChecker.h>
#include <tamrikc/SurveyNamingChecker.h>
#include <tamrikc/SurveyOriginalChecker.h>

#include <vector>

namespace mlit_doboku_sekkei_survey_H20_05 {

namespace {

using tamrik::CheckerRow;
using tamrik::makeChecker;

// The survey-folder check of both factories.
const std::vector<CheckerRow<IDataChecker>>& baseCommonRows() {
    static const std::vector<CheckerRow<IDataChecker>> rows = {
        {104, &makeChecker<SurveyOriginalChecker, IDataChecker>},
    };
    return rows;
}

const std::vector<CheckerRow<IDataLastChecker>>& baseLastRows() {
    static const std::vector<CheckerRow<IDataLastChecker>> rows = {
        {11, &makeChecker<ExtensionSurveyChecker, IDataLastChecker>},
    };
    return rows;
}

}  // namespace

DataChecker::DataChecker(IRule* rule) : SurveyTableChecker(rule) {}

DataChecker::~DataChecker() = default;

IDataLastChecker* DataChecker::createLastChecker(uint32_t checkID) {
    return tamrik::checkerFor(baseLastRows(), checkID, getIRule(),
                              [this](uint32_t id) { return SurveyTableChecker::createLastChecker(id); });
}

IDataChecker* DataChecker::createCommonDataChecker(uint32_t checkID) {
    return tamrik::checkerFor(baseCommonRows(), checkID, getIRule(),
                              [this](uint32_t id) { return SurveyTableChecker::createCommonDataChecker(id); });
}

}  // namespace mlit_doboku_sekkei_survey_H20_05

namespace mlit_doboku_sekkei_survey_depend_H20_05 {

namespace {

namespace current = mlit_doboku_sekkei_survey_H20_05;
using tamrik::CheckerRow;
using tamrik::makeChecker;

const std::vector<CheckerRow<IDataChecker>>& commonRows() {
    static const std::vector<CheckerRow<IDataChecker>> rows = {
        {3, &makeChecker<current::SurveyNamingChecker, IDataChecker>},
        {104, &makeChecker<current::SurveyOriginalChecker, IDataChecker>},
    };
    return rows;
}

const std::vector<CheckerRow<IDataLastChecker>>& lastRows() {
    static const std::vector<CheckerRow<IDataLastChecker>> rows = {
        {1, &makeChecker<current::OverlapSurveyChecker, IDataLastChecker>},
        {11, &makeChecker<current::ExtensionSurveyChecker, IDataLastChecker>},
        {105, &makeChecker<SurveyLastExistChecker, IDataLastChecker>},
    };
    return rows;
}

}  // namespace

DataCheckerDepend0300::DataCheckerDepend0300(IRule* rule) : DataCheckerDepend0200(rule) {}

DataCheckerDepend0300::~DataCheckerDepend0300() = default;

// The fallbacks are named by class: DataCheckerDepend0200's own last and disk choices are passed
// by.
IDataLastChecker* DataCheckerDepend0300::createLastChecker(uint32_t checkID) {
    return tamrik::checkerFor(lastRows(), checkID, getIRule(),
                              [this](uint32_t id) { return DataCheckerDepend::createLastChecker(id); });
}

IDataDiskLastChecker* DataCheckerDepend0300::createDiskLastChecker(uint32_t checkID) {
    return DataCheckerDepend::createDiskLastChecker(checkID);
}

IDataChecker* DataCheckerDepend0300::createCommonDataChecker(uint32_t checkID) {
    return tamrik::checkerFor(commonRows(), checkID, getIRule(),
                              [this](uint32_t id) { return RuleCheckerImpl::createCommonDataChecker(id); });
}

}  // namespace mlit_doboku_sekkei_survey_depend_H20_05
