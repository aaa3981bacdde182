#include <moldo/InspectListCreateOperator.h>
#include <moldo/InspectListCreaterImpl.h>
#include <moldo/LeafItem.h>

#include <axiomet/AbstractIRule.h>
#include <axiomet/RulesFactory.h>
#include <garnox/Category.h>
#include <garnox/CheckLogAppender.h>
#include <garnox/CommonFunction.h>
#include <garnox/Evaluation.h>
#include <garnox/GarnoxException.h>
#include <garnox/LoggingManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SpecOperator.h>
#include <garnox/WorkAreaManager.h>

#include <brume/CoreMain.h>
#include <brume/IRuleOperator.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <quenta/Xcs270XmlDocument.h>
#include <quenta/Xcs270XmlNodeList.h>

#include <win32/mbstring.h>

#include <memory>
#include <set>
#include <vector>

namespace {

const unsigned long kItemTime = 1000;
const char* const kFailed = "検査結果リストの作成に失敗しました。";

struct CheckGroup {
    const char* typeName;
    const char* groupName;
};
const CheckGroup kGroups[] = {
    {"ファイル構成", "ファイル構成チェック"},
    {"XML構成", "XML構成チェック"},
    {"XML要素内容", "XML要素内容チェック"},
    {"ファイル内容", "ファイル内容チェック"},
};


// "0" to "3" exactly; -1 for anything else.
int checkType(const std::string& text) {
    if (text.size() != 1 || text[0] < '0' || text[0] > '3') return -1;
    return text[0] - '0';
}

bool activeEntry(const SpecDefType& entry) { return entry.productID == brume::activeProductID(); }

}  // namespace

InspectListCreateOperator::InspectListCreateOperator(const std::string& path, SAVE_TYPE type)
    : OutputCreateOperator(path, type) {}

InspectListCreateOperator::~InspectListCreateOperator() = default;

std::string InspectListCreateOperator::getRootTagName() { return "inspectlist"; }

std::string InspectListCreateOperator::getXSLName() {
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    return workArea.getProperties().getBoolProperty("DataCheck") ? "KENSA.XSL" : "KENSAVW.XSL";
}

bool InspectListCreateOperator::_action() {
    Xcs270XmlNode root = rootElement();
    if (!initInspectList(&root) || !createSoftInfo(&root) || !createApplyRules(&root) || !createDataCheckResult(&root))
        throw GarnoxException(kFailed);
    return true;
}

int InspectListCreateOperator::_createChildren(std::list<IImageReadItem*>& children) {
    Xcs270XmlNode root = rootElement();
    if (!createBaseInfo(&root, children) || !createInspectionRange(&root, children) ||
        !createInspectionList(&root, children))
        throw GarnoxException(kFailed);
    return static_cast<int>(children.size());
}

bool InspectListCreateOperator::initInspectList(Xcs270XmlNode* root) {
    const Xcs270XmlDocument owner = root->getOwner();
    for (const char* name : {"ソフト情報", "基礎情報", "適用要領基準", "検査範囲", "チェック結果"})
        root->appendChild(owner.createElement(name));
    if (getProperties().getBoolProperty("検査結果出力")) root->appendChild(owner.createElement("検査リスト"));
    root->appendChild(owner.createElement("コメント"));
    return true;
}

bool InspectListCreateOperator::createInfo(Xcs270XmlNode* root, const std::string& key,
                                           std::list<IImageReadItem*>& children) {
    RulesFactory& rules = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY);
    for (auto entry = rules.begin(); entry != rules.end(); ++entry) {
        if (!activeEntry(*entry)) continue;
        std::unique_ptr<IRuleOperator> made;
        try {
            made.reset(rules.createRuleOperator(entry->specKeyType, 7));
        } catch (...) {
            made.reset();
        }
        auto* builder = dynamic_cast<InspectListCreaterImpl*>(made.get());
        if (builder == nullptr) {
            CommonFunction::errorLogging(formatString("検査結果リストの作成に失敗しました。[%s]", key.c_str()));
            return false;
        }
        made.release();
        auto* item = new LeafItem<InspectListCreaterImpl>(this, builder, kItemTime);
        builder->setInfoKey(key);
        builder->setRootNode(*root);
        builder->setProperties(&getProperties());
        children.push_back(item);
    }
    return true;
}

bool InspectListCreateOperator::createBaseInfo(Xcs270XmlNode* root, std::list<IImageReadItem*>& children) {
    return createInfo(root, "基礎情報", children);
}

bool InspectListCreateOperator::createInspectionRange(Xcs270XmlNode* root, std::list<IImageReadItem*>& children) {
    return createInfo(root, "検査範囲", children);
}

bool InspectListCreateOperator::createInspectionList(Xcs270XmlNode* root, std::list<IImageReadItem*>& children) {
    Properties& options = getProperties();
    if (!options.getBoolProperty("検査結果出力")) return true;
    Xcs270XmlNode list = root->getElementsByTagName("検査リスト").item(0);
    const std::string condition = std::string(options.getBoolProperty("検査済のみ") ? "検査済のみ" : "未検査のみ") + " " +
                                  (options.getBoolProperty("付箋あり") ? "付箋あり" : "") + " " +
                                  (options.getBoolProperty("朱書あり") ? "朱書あり" : "");
    list.setAttribute("抽出条件", condition);
    return createInfo(root, "検査リスト", children);
}

bool InspectListCreateOperator::createApplyRules(Xcs270XmlNode* root) {
    Xcs270XmlNode rulesElement = root->getElementsByTagName("適用要領基準").item(0);
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    RulesFactory& rules = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY);
    SpecOperator spec;
    spec.setClassPath(workArea.getProperties().getProperty("SpecClass").toString().c_str());
    std::set<std::string> written;
    for (auto entry = rules.begin(); entry != rules.end(); ++entry) {
        if (!activeEntry(*entry)) continue;
        auto* rule = dynamic_cast<AbstractIRule*>(rules.getIRule(entry->specKeyType));
        if (rule == nullptr) continue;
        const std::string control = rule->getControlName();
        if (rz::mbEqualsNoCase(control, "default")) continue;
        std::string name;
        if (!spec.getSpecNameByKey(control.c_str(), rule->getSpecKey().c_str(), name)) name.clear();
        if (!written.insert(name).second) continue;
        Xcs270XmlNode guideline = rulesElement.getOwner().createElement("要領");
        rulesElement.appendChild(guideline);
        std::string ministry;
        if (!spec.getMinistryName(control.c_str(), ministry)) ministry.clear();
        createNode(&guideline, "名称", name);
        createNode(&guideline, "改定日", spec.getAnnouncementDate(control, rule->getSpecKey()));
        createNode(&guideline, "策定者", ministry);
    }
    return true;
}

bool InspectListCreateOperator::createDataCheckResult(Xcs270XmlNode* root) {
    Xcs270XmlNode results = root->getElementsByTagName("チェック結果").item(0);
    LoggingManager& logging = brume::activeManager<LoggingManager>(MANAGER_LOGGING);
    Category* category = logging.getCategory(LoggingManager::CHECK_LOG);
    auto* appender =
        category != nullptr ? dynamic_cast<CheckLogAppender*>(category->getAppender(LoggingManager::CHECK_LOG)) : nullptr;
    std::vector<Properties> reports = appender != nullptr ? appender->copyErrList() : std::vector<Properties>();

    std::vector<Xcs270XmlNode> groups;
    for (const CheckGroup& group : kGroups) {
        groups.push_back(results.getOwner().createElement(group.groupName));
        results.appendChild(groups.back());
    }
    CHECK_COUNT counts;
    initCheckCount(counts);
    for (Properties& report : reports) {
        const int type = checkType(report.getProperty("CheckType").toString());
        if (type < 0) {
            counts.clear();
            return false;
        }
        setCheckResult(&groups[type], &report, counts, kGroups[type].typeName);
    }
    for (size_t i = 0; i < groups.size(); ++i) setCheckResultCount(&groups[i], counts[kGroups[i].typeName]);
    return true;
}

bool InspectListCreateOperator::setCheckResult(Xcs270XmlNode* group, Properties* report, CHECK_COUNT& counts,
                                               const std::string& typeName) {
    const std::string evaluation = report->getProperty("評価").toString();
    if (rz::mbEqualsNoCase(typeName, "XML構成") && rz::mbEqualsNoCase(evaluation, Evaluation::Info)) return true;
    Xcs270XmlNode entry = group->getOwner().createElement(typeName);
    group->appendChild(entry);
    createNode(&entry, "評価", evaluation);
    createNode(&entry, "済", report->getProperty("済").toString());
    entry.setAttribute("No", report->getProperty("NO").toString());
    if (typeName != "ファイル構成") createNode(&entry, "メディア番号", report->getProperty("メディア番号").toString());
    createNode(&entry, "ファイル名", report->getProperty("ファイル名").toString());
    if (typeName == "XML要素内容") {
        createNode(&entry, "項目名", report->getProperty("項目名").toString());
        createNode(&entry, "要素内容", report->getProperty("要素内容").toString());
    }
    setCheckCount(evaluation, typeName, counts);
    createNode(&entry, "メッセージ", report->getProperty("メッセージ").toString());
    return true;
}

bool InspectListCreateOperator::setCheckCount(const std::string& evaluation, const std::string& typeName,
                                              CHECK_COUNT& counts) {
    std::pair<unsigned int, unsigned int>& entry = counts[typeName];
    if (rz::mbEqualsNoCase(evaluation, Evaluation::Error))
        ++entry.first;
    else if (rz::mbEqualsNoCase(evaluation, Evaluation::Warning))
        ++entry.second;
    return true;
}

std::string InspectListCreateOperator::changeString(unsigned int number) const { return std::to_string(number); }

bool InspectListCreateOperator::initCheckCount(CHECK_COUNT& counts) {
    counts.clear();
    for (const CheckGroup& group : kGroups) counts[group.typeName] = {0, 0};
    return true;
}

void InspectListCreateOperator::setCheckResultCount(Xcs270XmlNode* group,
                                                    const std::pair<unsigned int, unsigned int>& counts) {
    group->setAttribute("エラー数", changeString(counts.first));
    group->setAttribute("注意数", changeString(counts.second));
}
