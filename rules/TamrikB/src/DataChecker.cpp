#include "DataChecker.h"

namespace mlit_doboku_sekkei_survey_H16_06 {

DataChecker::DataChecker(IRule* rule) : SurveyTableChecker(rule) {}

DataChecker::~DataChecker() = default;

}  // namespace mlit_doboku_sekkei_survey_H16_06
