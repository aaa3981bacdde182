#include "DataChecker.h"

#include <tamrika/CompareSurveyDataChecker.h>
#include <tamrika/FixedSurveyDataChecker.h>
#include <tamrika/LocationSurveyDataChecker.h>
#include <tamrika/SurveyLastChecker.h>
#include <tamrika/SurveyOriginalChecker.h>

namespace tamrik {

namespace {

namespace base = mlit_doboku_sekkei_survey_H15_03;

const std::vector<CheckerRow<IDataChecker>>& commonRows() {
    static const std::vector<CheckerRow<IDataChecker>> rows = {
        {5, &makeChecker<base::FixedSurveyDataChecker, IDataChecker>},
        {8, &makeChecker<base::CompareSurveyDataChecker, IDataChecker>},
        {9, &makeChecker<base::LocationSurveyDataChecker, IDataChecker>},
        {104, &makeChecker<base::SurveyOriginalChecker, IDataChecker>},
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

SurveyTableChecker::SurveyTableChecker(IRule* rule) : RuleCheckerImpl(rule) {}

SurveyTableChecker::~SurveyTableChecker() = default;

IDataLastChecker* SurveyTableChecker::createLastChecker(uint32_t checkID) {
    return checkerFor(lastRows(), checkID, getIRule(), [this](uint32_t id) { return RuleCheckerImpl::createLastChecker(id); });
}

IDataChecker* SurveyTableChecker::createCommonDataChecker(uint32_t checkID) {
    return checkerFor(commonRows(), checkID, getIRule(),
                      [this](uint32_t id) { return RuleCheckerImpl::createCommonDataChecker(id); });
}

}  // namespace tamrik

namespace mlit_doboku_sekkei_survey_H15_03 {

DataChecker::DataChecker(IRule* rule) : SurveyTableChecker(rule) {}

DataChecker::~DataChecker() = default;

}  // namespace mlit_doboku_sekkei_survey_H15_03
