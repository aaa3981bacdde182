// What the second guideline's survey checkers share: the survey information record kind it adds and
// the choice of the class master look-up by survey sub-class.
#pragma once

#include <string>

class IRoroz;

namespace mlit_doboku_sekkei_survey_H20_05 {

// The survey information records of this guideline's cadastral editions.
const unsigned int kSurveyInfoKind0300 = 6212;

// Whether the class master is asked by the sub-class: the rule that governs the folder's kind is
// the ministry's under one of the seven later cadastral versions and the sub-class is not empty.
// Without a rule for that kind (logged once per call) the look-up is by folder path alone.
// BrumeException without rules factory.
bool bySubClass(IRoroz* folder, const std::string& subClass);

}  // namespace mlit_doboku_sekkei_survey_H20_05
