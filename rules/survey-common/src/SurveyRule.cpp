#include <survey/SurveyRule.h>

#include <axiomet/AbstractIRule.h>
#include <axiomet/RulesFactory.h>
#include <brume/IRule.h>
#include <brume/ManagerAccess.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SpecOperator.h>
#include <garnox/WorkAreaManager.h>

#include <initializer_list>

namespace survey {

namespace {

const char* const kLoadKey = "SurveyIRuleLoadKey";
const char* const kMinistry = "国土交通省";
const unsigned int kSurveySpecID = 4;

// The guideline key type up to, not including, its second "_" (the whole text with fewer).
std::string keyPrefix(const std::string& specKeyType) {
    const size_t first = specKeyType.find('_');
    if (first == std::string::npos) return specKeyType;
    const size_t second = specKeyType.find('_', first + 1);
    return second == std::string::npos ? specKeyType : specKeyType.substr(0, second);
}

bool holdsAny(const std::string& text, std::initializer_list<const char*> versions) {
    for (const char* version : versions) {
        if (text.find(version) != std::string::npos) return true;
    }
    return false;
}

enum WordingSet { SURVEY_SET = 0, CADASTRAL_SET = 1, BASIC_CADASTRAL_SET = 2 };

const char* const kWords[11][3] = {
    {"測量細区分", "地籍調査細区分", "地籍基本調査細区分"},
    {"測量記録フォルダパス名", "地籍調査記録フォルダパス名", "地籍基本調査記録フォルダパス名"},
    {"測量成果フォルダパス名", "地籍調査成果フォルダパス名", "地籍基本調査成果フォルダパス名"},
    {"測量記録", "地籍調査記録", "地籍基本調査記録"},
    {"測量成果", "地籍調査成果", "地籍基本調査成果"},
    {"測量区分フォルダ名", "地籍調査区分フォルダ名", "地籍基本調査区分フォルダ名"},
    {"測量細区分フォルダ名", "地籍調査細区分フォルダ名", "地籍基本調査細区分フォルダ名"},
    {"測量成果区分フォルダ名", "地籍調査成果区分フォルダ名", "地籍基本調査成果区分フォルダ名"},
    {"測量成果情報", "地籍調査成果情報", "地籍基本調査成果情報"},
    {"測量成果ファイル名", "地籍調査成果ファイル名", "地籍基本調査成果ファイル名"},
    {"測量成果名称", "地籍調査成果名称", "地籍基本調査成果名称"},
};

}  // namespace

IRule* getSurveyIRule(IRule* rule) {
    auto& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    auto& rules = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY);
    Properties& settings = workArea.getProperties();
    std::string key;
    if (settings.isExistPropety(kLoadKey)) {
        key = settings.getProperty(kLoadKey).toString();
    } else {
        if (rule == nullptr) return nullptr;
        SpecOperator specs;
        if (!specs.setClassPath(settings.getProperty("SpecClass").toString().c_str())) return nullptr;
        std::string control;
        specs.getMainControlName(kSurveySpecID, control);
        key = rules.makeSpecKeyType(keyPrefix(rule->getSpecKeyType()), control, "1");
        settings.setProperty(kLoadKey, MasterItem(key));
    }
    return rules.getIRule(key);
}

bool isMinistryVersion(const std::string& specClass, const std::string& specKeyType, Versions list) {
    if (specClass.find(kMinistry) == std::string::npos) return false;
    switch (list) {
        case Versions::Cadastral: return holdsAny(specKeyType, {"H17_06", "H25_04", "H28_04"});
        case Versions::BasicCadastral:
            return holdsAny(specKeyType, {"H25_05", "H25_06", "H28_05", "H28_06", "H28_07"});
        case Versions::Eight:
            return holdsAny(specKeyType,
                            {"H17_06", "H25_04", "H25_05", "H25_06", "H28_04", "H28_05", "H28_06", "H28_07"});
        case Versions::SevenWithoutH17_06:
            return holdsAny(specKeyType, {"H25_04", "H25_05", "H25_06", "H28_04", "H28_05", "H28_06", "H28_07"});
        case Versions::OnlyH17_06: return holdsAny(specKeyType, {"H17_06"});
    }
    return false;
}

bool isMinistryVersion(AbstractIRule* rule, Versions list) {
    return rule != nullptr && isMinistryVersion(rule->getSpecClass(), rule->getSpecKeyType(), list);
}

std::string surveyLabelFor(const std::string& specClass, const std::string& specKeyType, unsigned int kind) {
    if (kind < LABEL_SUBDIVISION || kind > LABEL_RESULT_NAME) return std::string();
    WordingSet set = SURVEY_SET;
    if (isMinistryVersion(specClass, specKeyType, Versions::BasicCadastral)) {
        set = BASIC_CADASTRAL_SET;
    } else if (isMinistryVersion(specClass, specKeyType, Versions::Cadastral)) {
        set = CADASTRAL_SET;
    }
    return kWords[kind - 1][set];
}

std::string getSurveyLabel(IRule* rule, unsigned int kind) {
    auto* guideline = dynamic_cast<AbstractIRule*>(getSurveyIRule(rule));
    if (guideline == nullptr) return surveyLabelFor(std::string(), std::string(), kind);
    return surveyLabelFor(guideline->getSpecClass(), guideline->getSpecKeyType(), kind);
}

}  // namespace survey
