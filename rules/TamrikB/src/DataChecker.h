// The check factory of the survey management file of edition H16_06 (role 2 of its rule): the
// first survey guideline's tables, every other check the engine's.
#pragma once

#include <tamrika/CheckerFactory.h>

namespace mlit_doboku_sekkei_survey_H16_06 {

class DataChecker : public tamrik::SurveyTableChecker {
public:
    explicit DataChecker(IRule* rule);
    ~DataChecker() override;
};

}  // namespace mlit_doboku_sekkei_survey_H16_06
