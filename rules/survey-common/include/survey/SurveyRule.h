// The survey management file's rule as every survey pack finds it, the survey wording by label
// kind and the guideline versions that switch survey behaviour. Compiled into each survey pack
// (hidden), so each pack answers with its own copy.
#pragma once

#include <string>

class AbstractIRule;
class IRule;

namespace survey {

// The rule of the survey management file ("SURVEY.XML") for any rule of a survey pack. The
// work area's "SurveyIRuleLoadKey" is the key when present; otherwise the key is made of the
// asking rule's guideline key type up to its second "_", the main control name of spec 4 of the work
// area's "SpecClass" and "1", and stored under "SurveyIRuleLoadKey". Null when the guideline class
// cannot be read or the rules factory holds no rule for the key. BrumeException when the work
// area (7) or the rules factory (21) is missing.
IRule* getSurveyIRule(IRule* rule);

// Lists of guideline versions of the ministry's survey guidelines.
enum class Versions {
    Cadastral,           // H17_06, H25_04, H28_04
    BasicCadastral,      // H25_05, H25_06, H28_05, H28_06, H28_07
    Eight,               // both lists together
    SevenWithoutH17_06,  // the eight without H17_06
    OnlyH17_06,          // H17_06
};

// The guideline class names the ministry ("国土交通省") and the guideline key type holds one of the list's
// versions.
bool isMinistryVersion(const std::string& specClass, const std::string& specKeyType, Versions list);
// The same for a rule's guideline class and guideline key type; false for a null rule.
bool isMinistryVersion(AbstractIRule* rule, Versions list);

// Label kinds of the survey wording.
enum SurveyLabelKind : unsigned int {
    LABEL_SUBDIVISION = 1,          // "測量細区分"
    LABEL_RECORD_FOLDER_PATH = 2,   // "測量記録フォルダパス名"
    LABEL_RESULT_FOLDER_PATH = 3,   // "測量成果フォルダパス名"
    LABEL_RECORD = 4,               // "測量記録"
    LABEL_RESULT = 5,               // "測量成果"
    LABEL_DIVISION_FOLDER = 6,      // "測量区分フォルダ名"
    LABEL_SUBDIVISION_FOLDER = 7,   // "測量細区分フォルダ名"
    LABEL_RESULT_CLASS_FOLDER = 8,  // "測量成果区分フォルダ名"
    LABEL_RESULT_INFO = 9,          // "測量成果情報"
    LABEL_RESULT_FILE_NAME = 10,    // "測量成果ファイル名"
    LABEL_RESULT_NAME = 11,         // "測量成果名称"
};

// The word of a label kind for the wording set of the given guideline class and key type: the
// basic-cadastral set ("地籍基本調査…"), the cadastral set ("地籍調査…") or the survey set ("測量…");
// empty for a kind outside 1 to 11.
std::string surveyLabelFor(const std::string& specClass, const std::string& specKeyType, unsigned int kind);
// The word of a label kind for the guideline of the survey rule found from `rule`; the survey set
// without a survey rule.
std::string getSurveyLabel(IRule* rule, unsigned int kind);

}  // namespace survey
