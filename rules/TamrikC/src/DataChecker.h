// The check factory of the survey management file of edition H20_05 (role 2 of its rule): the
// first survey guideline's fixed-value, comparison and location checks per object and its result
// file check after reading, with this pack's survey folders (104) and extensions (11 after
// reading); every other id is the engine's.
#pragma once

#include <tamrika/CheckerFactory.h>

namespace mlit_doboku_sekkei_survey_H20_05 {

class DataChecker : public tamrik::SurveyTableChecker {
public:
    explicit DataChecker(IRule* rule);
    ~DataChecker() override;

protected:
    IDataLastChecker* createLastChecker(uint32_t checkID) override;
    IDataChecker* createCommonDataChecker(uint32_t checkID) override;
};

}  // namespace mlit_doboku_sekkei_survey_H20_05
