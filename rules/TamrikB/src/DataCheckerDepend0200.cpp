#include <tamrikb/DataCheckerDepend0200.h>
#include <tamrikb/SurveyLastExistChecker.h>

#include <tamrika/CADSurveyStandardChecker.h>
#include <tamrika/CheckerFactory.h>
#include <tamrika/OverlapSurveyChecker.h>

namespace mlit_doboku_sekkei_survey_depend_H16_06 {

namespace {

using tamrik::CheckerRow;
using tamrik::makeChecker;

const std::vector<CheckerRow<IDataLastChecker>>& lastRows() {
    static const std::vector<CheckerRow<IDataLastChecker>> rows = {
        {1, &makeChecker<mlit_doboku_sekkei_survey_H15_03::OverlapSurveyChecker, IDataLastChecker>},
        {105, &makeChecker<SurveyLastExistChecker, IDataLastChecker>},
    };
    return rows;
}

const std::vector<CheckerRow<IDataDiskLastChecker>>& diskLastRows() {
    static const std::vector<CheckerRow<IDataDiskLastChecker>> rows = {
        {1004, &makeChecker<maff_doboku_sekkei_survey_depend_H15_09::CADSurveyStandardChecker, IDataDiskLastChecker>},
    };
    return rows;
}

}  // namespace

DataCheckerDepend0200::DataCheckerDepend0200(IRule* rule) : DataCheckerDepend(rule) {}

DataCheckerDepend0200::~DataCheckerDepend0200() = default;

IDataLastChecker* DataCheckerDepend0200::createLastChecker(uint32_t checkID) {
    return tamrik::checkerFor(lastRows(), checkID, getIRule(),
                              [this](uint32_t id) { return DataCheckerDepend::createLastChecker(id); });
}

IDataDiskLastChecker* DataCheckerDepend0200::createDiskLastChecker(uint32_t checkID) {
    return tamrik::checkerFor(diskLastRows(), checkID, getIRule(),
                              [this](uint32_t id) { return RuleCheckerImpl::createDiskLastChecker(id); });
}

}  // namespace mlit_doboku_sekkei_survey_depend_H16_06
