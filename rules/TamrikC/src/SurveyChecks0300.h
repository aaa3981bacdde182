// What the second guideline's survey checkers share: the survey information record kind it adds and
// the choice of the class master look-up by survey sub-class.
#pragma once

#include <string>

class IRoroz;
class IRule;

namespace mlit_doboku_sekkei_survey_H20_05 {

// The survey information records of this guideline's cadastral editions.
const unsigned int kSurveyInfoKind0300 = 6212;

// Whether the class master is asked by the sub-class: the rule that governs the folder's kind is
// the ministry's under one of the seven later cadastral versions and the sub-class is not empty.
// Without a rule for that kind (logged once per call) the look-up is by folder path alone.
// BrumeException without rules factory.
bool bySubClass(IRoroz* folder, const std::string& subClass);

// The element of a result record that names its class, the result name (6010, 1089), in the
// rule's schema master; read at the first call.
class ResultNameElement {
public:
    // False when the schema master does not read.
    bool get(IRule* rule, std::string& name);

private:
    int m_readable = -1;
    std::string m_name;
};

}  // namespace mlit_doboku_sekkei_survey_H20_05
