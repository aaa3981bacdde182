// The check factory of the survey management file of edition H20_05 (role 2 of its rule): the
// first survey guideline's fixed-value, comparison and location checks per object and its result
// file check after reading; the survey folders (104) are not the first guideline's here, so that
// id and every other is the engine's for now.
#pragma once

#include <tamrika/CheckerFactory.h>

namespace mlit_doboku_sekkei_survey_H20_05 {

class DataChecker : public tamrik::SurveyTableChecker {
public:
    explicit DataChecker(IRule* rule);
    ~DataChecker() override;

protected:
    IDataChecker* createCommonDataChecker(uint32_t checkID) override;
};

}  // namespace mlit_doboku_sekkei_survey_H20_05
