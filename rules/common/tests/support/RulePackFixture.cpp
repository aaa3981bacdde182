#include "RulePackFixture.h"

#include <samples/SampleMedia.h>

#include <moldo/CheckMessage.h>
#include <moldo/FileConvertManager.h>
#include <moldo/ImageOperator.h>
#include <moldo/RuleCheckerImpl.h>
#include <moldo/RuleImpl.h>
#include <moldo/RulesFactoryImpl.h>
#include <moldo/SchemaMasterManagerImpl.h>

#include <garnox/CheckLogAppender.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/ControlXmlManager.h>
#include <garnox/Evaluation.h>
#include <garnox/HierarchyManager.h>
#include <garnox/LoggingManager.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/ObjectManager.h>
#include <garnox/OperatorRole.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SPEC_INFO.h>
#include <garnox/ViewHierarchyManager.h>
#include <garnox/WorkAreaManager.h>

#include <brume/CRegistryKey.h>
#include <brume/CoreMain.h>
#include <brume/StringUtil.h>

#include <win32/fileapi.h>
#include <win32/path.h>

#include <algorithm>
#include <filesystem>
#include <regex>

namespace rulepack_test {

namespace fs = std::filesystem;

const char* const kDesignClass = "国土交通省/土木/設計";

bool admitInItemChecks(const std::string& masterFolder, const std::string& classPath, const std::string& control,
                       const std::string& date, std::string& error) {
    const std::string checks = rz::join(masterFolder, "CONF/ITEMCHECK.XML");
    if (!rz::fileExists(checks)) return true;
    std::string text;
    if (!rz::readWholeFile(checks, text)) {
        error = "cannot read " + checks;
        return false;
    }
    const size_t at = text.find("</items>");
    if (at == std::string::npos) {
        error = "no items in " + checks;
        return false;
    }
    std::string records;
    for (const std::string& condition : {control, control + "/" + date}) {
        records +=
            "<masteritem><対象>" + classPath + "</対象><条件>" + condition + "</条件><データ/><表示/></masteritem>\n";
    }
    text.insert(at, records);
    if (rz::writeFileAtomic(checks, text)) return true;
    error = "cannot write " + checks;
    return false;
}

std::string messageOf(const std::string& category, const std::string& number, const std::string& value) {
    const std::string text = CheckMessage::find(category, number).text;
    return value.empty() && text.find('%') == std::string::npos ? text : CheckMessage::format(text, {value});
}

Finding tableFinding(const roroz_samples::Finding& f) {
    std::string message = f.literal() ? f.number : std::string();
    if (!f.literal() && !f.message(CheckMessage::find(f.category, f.number).text, message)) {
        ADD_FAILURE() << "the arguments do not fit the message: " << f.category << " " << f.number;
    }
    return Finding{f.item, f.content, f.evaluation, message};
}

void RulePackFixture::SetUp() {
    ManagerRegistryFixture::SetUp();
    const std::string shipped = ROROZ_SHIPPED_MASTER;
    // the shipped files are CP932 already: copied as they are
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(shipped)) {
        if (!entry.is_regular_file()) continue;
        const std::string target =
            rz::join(masterFolder, rz::programPath(fs::relative(entry.path(), shipped).generic_string()));
        ASSERT_TRUE(rz::createFolderTree(rz::parentPath(target)));
        // a file name outside ASCII (the orderer codes' list) is read by its program path too
        rz::test::writeFile(target, rz::test::readFile(rz::programPath(entry.path().string())));
    }
    logging = add(new LoggingManager(MANAGER_TYPE{product, MANAGER_LOGGING}));
    hierarchy = add(new HierarchyManager(MANAGER_TYPE{product, MANAGER_HIERARCHY}));
    objects = add(new ObjectManager(MANAGER_TYPE{product, MANAGER_OBJECT}));
    workArea = add(new WorkAreaManager(MANAGER_TYPE{product, MANAGER_WORKAREA}));
    commonMasters = add(new CommonMasterManager(MANAGER_TYPE{product, MANAGER_COMMON_MASTER}));
    const std::string config = rz::test::readFile(shipped + "/ROROZ.XML");
    const std::regex element("<master id=\"([0-9]+)\" mgrid=\"3\">([^<]*)</master>");
    for (std::sregex_iterator it(config.begin(), config.end(), element), end; it != end; ++it) {
        ASSERT_TRUE(commonMasters->setMasterType(static_cast<unsigned int>(std::stoul((*it)[1])),
                                                 rz::join(masterFolder, rz::normaliseSeparators((*it)[2]))));
    }
    rules = add(new RulesFactoryImpl(MANAGER_TYPE{product, MANAGER_RULES_FACTORY}));
    add(new SchemaMasterManagerImpl(MANAGER_TYPE{product, MANAGER_SCHEMA_MASTER}));
    logging->initialize();
    workArea->initialize();
    work = rz::test::makeTempDir("work");
    ASSERT_TRUE(rz::createFolderTree(work + "/WORK"));
    workArea->initWorkArea(new Properties());
    workArea->getProperties().setProperty("WorkPath", MasterItem(work));
    workArea->getProperties().setProperty("SpecClass", MasterItem(std::string(kDesignClass)));
    logging->removeCategory(LoggingManager::CHECK_LOG);
    logging->setAppender(LoggingManager::CHECK_LOG, new moldo_test::CaptureAppender(events, true));
    CheckMessage::clearCache();
    builder = std::make_unique<moldo_test::RecordBuilder>(product, *objects, *hierarchy);
}

void RulePackFixture::TearDown() {
    builder.reset();
    CoreMain* core = CoreMain::getInstance();
    core->setActiveProductID(product);
    if (rules) rules->reInitialize();
    ManagerRegistryFixture::TearDown();
}

RuleImpl* RulePackFixture::loadRule(const std::string& key, const std::string& control, const std::string& ruleID,
                                    const std::string& specClass) {
    SPEC_INFO info;
    info.fileName = control;
    info.specClass = specClass;
    info.specKey = key;
    info.controlName = control;
    info.ruleID = ruleID;
    return dynamic_cast<RuleImpl*>(rules->loadRule(specClass, &info));
}

bool RulePackFixture::runChecks(IRule* rule, IRoroz* object, const std::vector<unsigned int>& on,
                                const std::vector<unsigned int>& switched) {
    for (unsigned int id : switched) {
        const bool set = std::find(on.begin(), on.end(), id) != on.end();
        workArea->getProperties().setProperty(formatString("CheckID:%u", id), MasterItem(std::string(set ? "1" : "0")));
    }
    std::unique_ptr<IRuleOperator> role(rule->getOperator(OPERATOR_RULE_CHECKER));
    auto* checker = dynamic_cast<RuleCheckerImpl*>(role.get());
    if (checker == nullptr) return false;
    checker->setIRoroz(object);
    return checker->action();
}

bool RulePackFixture::writeMedium(const std::string& table, const std::string& folder, std::vector<Finding>& expected,
                                  std::string& edition) {
    return !writeMedia(table, folder, expected, edition).empty();
}

std::vector<std::string> RulePackFixture::writeMedia(const std::string& table, const std::string& folder,
                                                     std::vector<Finding>& expected, std::string& edition) {
    roroz_samples::SampleMedia media;
    if (!media.readTable(rz::test::readFile(table)) || !media.write(masterFolder, folder)) {
        ADD_FAILURE() << media.error();
        return {};
    }
    for (const roroz_samples::Finding& f : media.findings()) expected.push_back(tableFinding(f));
    edition = media.edition();
    return media.mediumFolders(folder);
}

std::vector<Finding> RulePackFixture::takeFindings() {
    std::vector<Finding> findings;
    for (moldo_test::CapturedEvent& event : events) {
        if (event.record["CheckType"] != "2" || event.record["評価"] == Evaluation::Info) continue;
        findings.push_back(Finding{event.record["項目名"], event.record["要素内容"], event.record["評価"],
                                   event.record["メッセージ"]});
    }
    events.clear();
    return findings;
}

std::vector<moldo_test::CapturedEvent> RulePackFixture::takeEvents() {
    std::vector<moldo_test::CapturedEvent> taken;
    taken.swap(events);
    return taken;
}

RulePackJob::RulePackJob() = default;
RulePackJob::~RulePackJob() = default;

void RulePackJob::SetUp() {
    RulePackFixture::SetUp();
    add(new ControlXmlManager(MANAGER_TYPE{product, MANAGER_CONTROL_XML}));
    add(new ViewHierarchyManager(MANAGER_TYPE{product, MANAGER_VIEW_HIERARCHY}))->initialize();
    add(new MediaInfoManager(MANAGER_TYPE{product, MANAGER_MEDIA_INFO}))
        ->setMediaInfoRootPath(rz::test::makeTempDir("mediainfo"));
    add(new FileConvertManager(MANAGER_TYPE{product, MANAGER_FILE_CONVERT}))->initialize();
    // the save records the work as the product's recent one, below the machine's product list.
    // The product's key must be in the machine store itself: a key only the shipped defaults hold
    // is gone once a test names an application folder of its own, which has no defaults. A key
    // is stored when the store differs from the defaults below it: a value of the tests' own.
    CRegistryKey(HKEY_LOCAL_MACHINE)
        .CreateOrOpenKey("SOFTWARE\\Orvane\\Tamsk\\Rillow\\OrderDefault")
        .SetValue("PackTests", "1");
    // the check list the job saves with the work area
    logging->removeCategory(LoggingManager::CHECK_LOG);
    checkList = new CheckLogAppender(LoggingManager::CHECK_LOG);
    logging->setAppender(LoggingManager::CHECK_LOG, checkList);
}

void RulePackJob::TearDown() {
    job.reset();
    RulePackFixture::TearDown();
}

int RulePackJob::read(const std::vector<std::string>& media, const std::string& specClass, const std::string& key,
                      const std::vector<unsigned int>& checks, const std::string& answerFile,
                      const std::map<std::string, std::string>& extra) {
    auto* settings = new Properties();
    settings->setProperty("ImagePath", MasterItem(media.front()));
    settings->setProperty("SpecClass", MasterItem(specClass));
    settings->setProperty("SpecKey", MasterItem(key));
    settings->setProperty("WorkPath", MasterItem(rz::join(rz::test::makeTempDir("job"), "AREA")));
    settings->setProperty("MediaCopy", MasterItem(std::string("0")));
    settings->setProperty("DataCheck", MasterItem(std::string("1")));
    settings->setProperty("NoConvert", MasterItem(std::string("1")));
    for (unsigned int id : checks) settings->setProperty(formatString("CheckID:%u", id), MasterItem(std::string("1")));
    for (const auto& entry : extra) settings->setProperty(entry.first, MasterItem(entry.second));
    std::vector<moldo_test::ScriptedThread::Answer> answers;
    for (size_t i = 1; i < media.size(); ++i) answers.push_back({1, rz::join(media[i], answerFile)});
    thread.answerRequests(answers);
    job.reset(new ImageOperator(settings));
    return thread.runJob([this](IThread* worker) { return job->readImage(worker); });
}

std::vector<Finding> RulePackJob::records() {
    std::vector<Finding> found;
    for (Properties& record : checkList->copyErrList()) {
        const auto text = [&](const char* key) {
            return record.isExistPropety(key) ? record.getProperty(key).toString() : std::string();
        };
        if (text("評価") == Evaluation::Info) continue;
        found.push_back(Finding{text("項目名"), text("要素内容"), text("評価"), text("メッセージ")});
    }
    return found;
}

std::string RulePackJob::logTail() const {
    const std::string log = rz::test::readFile(rz::join(masterFolder, "Roroz.log"));
    return log.size() > 3000 ? log.substr(log.size() - 3000) : log;
}

}  // namespace rulepack_test
