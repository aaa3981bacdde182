#include <tamrika/CADSurveyStandardChecker.h>
#include <tamrika/CheckerFactory.h>
#include <tamrika/DataCheckerDepend.h>
#include <tamrika/ExtensionSurveyChecker.h>
#include <tamrika/SurveyLastChecker.h>
#include <tamrika/SurveyLastExistChecker.h>
#include <tamrika/SurveyNamingChecker.h>
#include <tamrika/SurveyOriginalChecker.h>

namespace maff_doboku_sekkei_survey_depend_H15_09 {

namespace {

namespace base = mlit_doboku_sekkei_survey_H15_03;
using tamrik::CheckerRow;
using tamrik::makeChecker;

const std::vector<CheckerRow<IDataChecker>>& commonRows() {
    static const std::vector<CheckerRow<IDataChecker>> rows = {
        {3, &makeChecker<base::SurveyNamingChecker, IDataChecker>},
        {104, &makeChecker<base::SurveyOriginalChecker, IDataChecker>},
    };
    return rows;
}

const std::vector<CheckerRow<IDataLastChecker>>& lastRows() {
    static const std::vector<CheckerRow<IDataLastChecker>> rows = {
        {11, &makeChecker<base::ExtensionSurveyChecker, IDataLastChecker>},
        {103, &makeChecker<base::SurveyLastChecker, IDataLastChecker>},
        {105, &makeChecker<SurveyLastExistChecker, IDataLastChecker>},
    };
    return rows;
}

const std::vector<CheckerRow<IDataDiskLastChecker>>& diskLastRows() {
    static const std::vector<CheckerRow<IDataDiskLastChecker>> rows = {
        {1004, &makeChecker<CADSurveyStandardChecker, IDataDiskLastChecker>},
    };
    return rows;
}

}  // namespace

DataCheckerDepend::DataCheckerDepend(IRule* rule) : RuleCheckerImpl(rule) {}

DataCheckerDepend::~DataCheckerDepend() = default;

IDataLastChecker* DataCheckerDepend::createLastChecker(uint32_t checkID) {
    return tamrik::checkerFor(lastRows(), checkID, getIRule(),
                              [this](uint32_t id) { return RuleCheckerImpl::createLastChecker(id); });
}

IDataDiskLastChecker* DataCheckerDepend::createDiskLastChecker(uint32_t checkID) {
    return tamrik::checkerFor(diskLastRows(), checkID, getIRule(),
                              [this](uint32_t id) { return RuleCheckerImpl::createDiskLastChecker(id); });
}

IDataChecker* DataCheckerDepend::createCommonDataChecker(uint32_t checkID) {
    return tamrik::checkerFor(commonRows(), checkID, getIRule(),
                              [this](uint32_t id) { return RuleCheckerImpl::createCommonDataChecker(id); });
}

}  // namespace maff_doboku_sekkei_survey_depend_H15_09
