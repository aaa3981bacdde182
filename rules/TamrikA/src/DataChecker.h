// The check factory of the first survey guideline (role 2 of its rule): the survey checks of the
// guideline's tables, every other check the engine's.
#pragma once

#include <tamrika/CheckerFactory.h>

namespace mlit_doboku_sekkei_survey_H15_03 {

class DataChecker : public tamrik::SurveyTableChecker {
public:
    explicit DataChecker(IRule* rule);
    ~DataChecker() override;
};

}  // namespace mlit_doboku_sekkei_survey_H15_03
