// Kill-while-saving test, run by hand (scripts/killtest) with a round count. For each file set (the
// registry store, the media register DOrder.XML with its backups, the work-area files) a child
// process saves one state after another while this process kills it (SIGKILL) at a random moment.
// The files must then hold the last complete save or the one that was being written, whole: each
// loads, and holds one of the states saved. A complete save follows each kill; after the rounds
// nothing of the interrupted saves may be left.
//
// ROROZ_KILL_ROUNDS gives the rounds per set (default 20), ROROZ_KILL_SEED the random seed (it is
// printed, so a run can be repeated).
#include "WorkAreaFilesFixture.h"
#include "KillRounds.h"
#include "child_process.h"

#include <garnox/Category.h>
#include <garnox/CheckLogAppender.h>
#include <garnox/CheckResultFile.h>
#include <garnox/FileListFile.h>
#include <garnox/MediaInfoIterator.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/TreeListFile.h>
#include <garnox/WorkAreaInfoFile.h>

#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>
#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/registry.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

using garnox_test::WorkAreaFilesFixture;

namespace {

const char kChildRole[] = "kill-while-saving";

using killtest::env;
using killtest::randomEngine;
using killtest::rounds;

// One file set: how a state is saved and how the files on disk are checked.
class SavedSet {
public:
    virtual ~SavedSet() = default;
    // Points the managers at the set's folder (the first save included when `first`).
    virtual void prepare(bool first) = 0;
    // One complete save of the state.
    virtual void save(unsigned state) = 0;
    // Empty when every file of the set loads and holds `state` or `state + 1`; else what is wrong.
    virtual std::string check(unsigned state) = 0;
    // The folders the set writes to and the names a complete save leaves in them.
    virtual std::vector<std::string> folders() = 0;
    virtual std::set<std::string> names() = 0;
};

// The object-model managers and a work area, as the sets below use them.
class KillWhileSaving : public WorkAreaFilesFixture {
public:
    using WorkAreaFilesFixture::hierarchy;
    using WorkAreaFilesFixture::logging;
    using WorkAreaFilesFixture::make;
    using WorkAreaFilesFixture::objects;
    using WorkAreaFilesFixture::settings;
    using WorkAreaFilesFixture::shape;
    using WorkAreaFilesFixture::work;
    using WorkAreaFilesFixture::workArea;

protected:
    void SetUp() override {
        WorkAreaFilesFixture::SetUp();
        media = add(new MediaInfoManager(MANAGER_TYPE{product, 12}));
    }

    // The set named `name` over `folder` (the work area's own folder for the work-area files).
    std::unique_ptr<SavedSet> makeSet(const std::string& name, const std::string& folder);
    // Rounds of a child saving and being killed, each followed by the check of the files.
    void run(const std::string& name);

    MediaInfoManager* media = nullptr;
};

// Empty when `loaded` is one of the two texts; else what is wrong.
std::string expectOneOf(const char* what, const std::string& loaded, const std::string& a, const std::string& b) {
    if (loaded == a || loaded == b) return std::string();
    return std::string(what) + " holds neither saved state: [" + loaded + "]";
}

// --- the registry store -----------------------------------------------------------------------

const char kRegistryKey[] = "Software\\RorozKillTest";
const int kFixedValues = 40;

class RegistrySet : public SavedSet {
public:
    void prepare(bool first) override {
        if (!first) return;
        for (int i = 0; i < kFixedValues; ++i) setValue("Fixed" + std::to_string(i), "value " + std::to_string(i));
        save(0);
    }
    void save(unsigned state) override { setValue("State", text(state)); }
    std::string check(unsigned state) override {
        for (int i = 0; i < kFixedValues; ++i) {
            const std::string name = "Fixed" + std::to_string(i);
            if (value(name) != "value " + std::to_string(i)) return "value " + name + " was lost";
        }
        return expectOneOf("State", value("State"), text(state), text(state + 1));
    }
    std::vector<std::string> folders() override { return {rz::userConfigFolder()}; }
    std::set<std::string> names() override {
        return {"registry-user.txt", "registry-user.txt.lock", "registry-machine.txt", "registry-machine.txt.lock"};
    }

private:
    static std::string text(unsigned state) {
        return "state " + std::to_string(state) + " " + std::string(2000 + state % 97, 'x');
    }
    static void setValue(const std::string& name, const std::string& data) {
        HKEY key = nullptr;
        const LONG created =
            RegCreateKeyEx(HKEY_CURRENT_USER, kRegistryKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
        ASSERT_EQ(created, ERROR_SUCCESS);
        EXPECT_EQ(RegSetValueEx(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                                static_cast<DWORD>(data.size() + 1)),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }
    static std::string value(const std::string& name) {
        HKEY key = nullptr;
        if (RegOpenKeyEx(HKEY_CURRENT_USER, kRegistryKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return "(no key)";
        std::vector<char> data(8192);
        DWORD size = static_cast<DWORD>(data.size());
        DWORD type = 0;
        const LONG rc = RegQueryValueEx(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size);
        RegCloseKey(key);
        if (rc != ERROR_SUCCESS || type != REG_SZ || size == 0) return "(no value)";
        return std::string(data.data(), size - 1);
    }
};

// --- the media register -----------------------------------------------------------------------

class OrderRegisterSet : public SavedSet {
public:
    OrderRegisterSet(KillWhileSaving& fixture, MediaInfoManager& media, const std::string& root)
        : m_fixture(fixture), m_media(media), m_root(root) {}

    void prepare(bool first) override {
        m_media.setMediaInfoRootPath(m_root);
        if (first) {
            MediaInfoItem* item = m_media.createMediaInfo();
            item->folder = "W";
            m_fixture.workArea->setMediaInfo(item);
            save(0);
            return;
        }
        ASSERT_TRUE(m_media.deserialize());
        ASSERT_NE(m_media.begin(), m_media.end());
        ASSERT_TRUE(m_media.setActiveMediaInfo(m_media.begin()->id));
    }
    void save(unsigned state) override {
        m_media.getActiveMediaInfo()->name = text(state);
        EXPECT_TRUE(m_media.serialize());
    }
    std::string check(unsigned state) override {
        // every backup must be a whole register of an earlier save
        for (int n = 1; n <= 4; ++n) {
            const std::string backup = m_media.getMediaInfoXmlPath() + "." + std::to_string(n) + ".XML";
            if (!rz::test::fileExists(backup)) continue;
            const std::string name = recordName(backup);
            if (name.compare(0, 6, "saved ") != 0) return "backup " + std::to_string(n) + " is not whole: " + name;
        }
        const std::string loaded = recordName(m_media.getMediaInfoXmlPath());
        return expectOneOf("DOrder.XML", loaded, text(state), text(state + 1));
    }
    std::vector<std::string> folders() override { return {m_root}; }
    std::set<std::string> names() override {
        return {"DOrder.XML", "DOrder.XML.1.XML", "DOrder.XML.2.XML", "DOrder.XML.3.XML", "DOrder.XML.4.XML"};
    }

private:
    static std::string text(unsigned state) {
        return "saved " + std::to_string(state) + " " + std::string(500 + state % 89, 'y');
    }
    // The name of the register's first record, or why there is none.
    static std::string recordName(const std::string& path) {
        std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
        if (!document->load(path, false)) return "(does not load)";
        Xcs270XmlNode root = document->getDocument().getDocumentElement();
        if (root.getValue() != MediaInfoManager::MIM_DORDER) return "(no register)";
        std::list<MediaInfoItem> items;
        if (!MediaInfoIterator().load(root.getFirstChild(), items) || items.size() != 1) return "(not one record)";
        return items.front().name;
    }

    KillWhileSaving& m_fixture;
    MediaInfoManager& m_media;
    std::string m_root;
};

// --- the work-area files ----------------------------------------------------------------------

class WorkAreaSet : public SavedSet {
public:
    explicit WorkAreaSet(KillWhileSaving& fixture) : m_fixture(fixture) {}

    void prepare(bool first) override {
        if (first) save(0);
    }
    // A tree, a file list, a work name and a check report that all differ from state to state.
    void build(unsigned state) {
        KillWhileSaving& f = m_fixture;
        f.hierarchy->removeAll();
        f.objects->removeAll();
        f.workArea->deleteObjectList();
        IRoroz* root = f.make(0, ROLE_ROOTFOLDER, 1);
        root->setName("root " + std::to_string(state));
        TreeNode* rootNode = f.hierarchy->appendChild(root, nullptr);
        for (unsigned i = 0; i < state % 5 + 1; ++i) {
            IRoroz* child = f.make(11, ROLE_FOLDER, 2 + i);
            child->setName("folder " + std::to_string(state) + "-" + std::to_string(i));
            f.hierarchy->appendChild(child, rootNode);
        }
        for (unsigned i = 0; i < state % 3 + 1; ++i) {
            auto* entry = new WorkAreaManager::WorkAreaObject();
            entry->path = "/MEDIA/CD/S" + std::to_string(state) + "/F" + std::to_string(i) + ".JPG";
            entry->objectID = 2 + i;
            entry->kind = 3;
            entry->mediaNo = 1;
            f.workArea->appendObject(entry);
        }
        f.settings->setProperty("WorkName", MasterItem("工事 " + std::to_string(state)));
        CheckLogAppender::ErrList reports;
        auto* report = new Properties();
        report->setProperty("CheckType", MasterItem("0"));
        report->setProperty("ObjectID", MasterItem("2"));
        report->setProperty("メッセージ", MasterItem("report " + std::to_string(state)));
        report->setProperty("備考", MasterItem(""));
        reports.push_back(report);
        checks().replaceErrList(reports);
    }
    void save(unsigned state) override {
        build(state);
        EXPECT_TRUE(m_fixture.workArea->serialize());
    }
    std::string check(unsigned state) override {
        const Units expectedNow = expected(state);
        const Units expectedNext = expected(state + 1);
        KillWhileSaving& f = m_fixture;
        Properties& settings = *f.settings;
        std::string wrong;
        settings.removeProperty("WorkName");
        if (!WorkAreaInfoFile(settings).loadWorkAreaInfo()) return "WORKAREA.DXML does not load";
        wrong += expectOneOf("WORKAREA.DXML", current().workName, expectedNow.workName, expectedNext.workName);
        if (!FileListFile(*f.workArea).loadFileList()) return wrong + "DFILELIST.CSV does not load";
        wrong += expectOneOf("DFILELIST.CSV", current().fileList, expectedNow.fileList, expectedNext.fileList);
        f.hierarchy->removeAll();
        f.objects->removeAll();
        if (!TreeListFile(settings).loadTreeList()) return wrong + "the tree and object pair does not load";
        wrong += expectOneOf("the tree and object pair", current().tree, expectedNow.tree, expectedNext.tree);
        if (!CheckResultFile(settings).loadCheckResult()) return wrong + "CHECKRESULT.DXML does not load";
        wrong += expectOneOf("CHECKRESULT.DXML", current().reports, expectedNow.reports, expectedNext.reports);
        return wrong;
    }
    std::vector<std::string> folders() override { return {m_fixture.work + "/WORK"}; }
    std::set<std::string> names() override {
        return {"WORKAREA.DXML", "DFILELIST.CSV", "DTREELIST.DXML", "DOBJECTLIST.DXML", "CHECKRESULT.DXML"};
    }

private:
    struct Units {
        std::string workName, fileList, tree, reports;
    };
    CheckLogAppender& checks() {
        return dynamic_cast<CheckLogAppender&>(
            *m_fixture.logging->getCategory(LoggingManager::CHECK_LOG)->getAppender(LoggingManager::CHECK_LOG));
    }
    // What the managers hold now, unit by unit.
    Units current() {
        KillWhileSaving& f = m_fixture;
        Units out;
        out.workName = f.settings->getProperty("WorkName").toString();
        WorkAreaManager::WorkAreaObjectList list;
        f.workArea->getAllFileList(&list);
        for (const auto* entry : list) out.fileList += entry->path + "|" + std::to_string(entry->objectID) + ";";
        out.tree = KillWhileSaving::shape(f.hierarchy->getRoot());
        for (Properties& report : checks().copyErrList()) {
            out.reports += report.getProperty("メッセージ").toString() + ";";
        }
        return out;
    }
    Units expected(unsigned state) {
        build(state);
        return current();
    }

    KillWhileSaving& m_fixture;
};

// --- running and killing the child --------------------------------------------------------------

std::unique_ptr<SavedSet> KillWhileSaving::makeSet(const std::string& name, const std::string& folder) {
    if (name == "registry") return std::make_unique<RegistrySet>();
    if (name == "order") return std::make_unique<OrderRegisterSet>(*this, *media, folder);
    work = folder;
    settings->setProperty("WorkPath", MasterItem(work));
    rz::createFolderTree(work + "/WORK");
    return std::make_unique<WorkAreaSet>(*this);
}

// The state the child acknowledged last (its saves before it are complete); `none` when it
// acknowledged none.
unsigned acknowledged(const std::string& control, unsigned none) {
    std::string text;
    if (!rz::readWholeFile(control + "/ack", text) || text.empty()) return none;
    return static_cast<unsigned>(std::stoul(text));
}

void KillWhileSaving::run(const std::string& name) {
    const std::string folder = name == "work" ? work : rz::test::makeTempDir(name);
    const std::string control = rz::test::makeTempDir(name + "-control");
    std::unique_ptr<SavedSet> set = makeSet(name, folder);
    set->prepare(true);
    if (HasFatalFailure()) return;

    // kills land anywhere within a few saves after the child is ready
    const auto started = std::chrono::steady_clock::now();
    for (unsigned i = 1; i <= 3; ++i) set->save(i);
    const auto saveTime = (std::chrono::steady_clock::now() - started) / 3;
    const auto window = std::max<std::chrono::microseconds>(
        std::chrono::duration_cast<std::chrono::microseconds>(saveTime * 4), std::chrono::microseconds(2000));

    unsigned state = 3;
    unsigned failures = 0;
    unsigned savesByChildren = 0;
    for (unsigned round = 1; round <= rounds(); ++round) {
        DeleteFileA((control + "/ready").c_str());
        DeleteFileA((control + "/ack").c_str());
        rz::test::Child child(
            rz::joinCommandLine({rz::test::selfExe(), "--gtest_filter=KillWhileSavingChild.*", "--gtest_brief=1"}),
            {std::string("RZ_CHILD_ROLE=") + kChildRole, "ROROZ_KILL_SET=" + name, "ROROZ_KILL_FOLDER=" + folder,
             "ROROZ_KILL_CONTROL=" + control, "ROROZ_KILL_FIRST=" + std::to_string(state + 1)});
        ASSERT_TRUE(child.started);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!rz::test::fileExists(control + "/ready")) {
            ASSERT_NE(WaitForSingleObject(child.info.hProcess, 0), WAIT_OBJECT_0) << "the child ended by itself";
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the child did not start";
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        std::uniform_int_distribution<long long> delay(0, window.count());
        std::this_thread::sleep_for(std::chrono::microseconds(delay(randomEngine())));
        ASSERT_NE(WaitForSingleObject(child.info.hProcess, 0), WAIT_OBJECT_0) << "the child ended by itself";
        TerminateProcess(child.info.hProcess, 9);
        WaitForSingleObject(child.info.hProcess, INFINITE);

        const unsigned last = acknowledged(control, state);
        savesByChildren += last - state;
        const std::string wrong = set->check(last);
        if (!wrong.empty()) {
            ++failures;
            ADD_FAILURE() << name << " round " << round << " (last complete save " << last << "): " << wrong;
        }
        // a complete save of a state of its own gives the next round a known start
        state = last + 2;
        set->save(state);
    }
    std::printf("kill-while-saving: %s: %u rounds, %u passed, %u saves completed by the children (save %.1f ms)\n",
                name.c_str(), rounds(), rounds() - failures, savesByChildren,
                std::chrono::duration<double, std::milli>(saveTime).count());

    // the complete saves after the kills removed what the interrupted ones left
    for (const std::string& dir : set->folders()) {
        std::vector<rz::FolderEntry> entries;
        ASSERT_TRUE(rz::listFolder(dir, entries)) << dir;
        const std::set<std::string> names = set->names();
        std::string stale;
        for (const rz::FolderEntry& entry : entries) {
            if (names.count(entry.name) == 0) stale += " " + entry.name;
        }
        EXPECT_TRUE(stale.empty()) << name << ": left after a complete save in " << dir << ":" << stale;
    }
}

TEST_F(KillWhileSaving, RegistryStore) { run("registry"); }
TEST_F(KillWhileSaving, OrderRegister) { run("order"); }
TEST_F(KillWhileSaving, WorkAreaFiles) { run("work"); }

class KillWhileSavingChild : public KillWhileSaving {};

// The child: saves state after state until it is killed, acknowledging each complete save.
TEST_F(KillWhileSavingChild, SavesUntilKilled) {
    if (!rz::test::isChild(kChildRole)) GTEST_SKIP() << "started by KillWhileSaving";
    const std::string control = env("ROROZ_KILL_CONTROL");
    std::unique_ptr<SavedSet> set = makeSet(env("ROROZ_KILL_SET"), env("ROROZ_KILL_FOLDER"));
    set->prepare(false);
    ASSERT_FALSE(HasFatalFailure());
    rz::test::writeFile(control + "/ready", "");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    for (unsigned state = static_cast<unsigned>(std::stoul(env("ROROZ_KILL_FIRST")));
         std::chrono::steady_clock::now() < deadline; ++state) {
        set->save(state);
        ASSERT_TRUE(rz::writeFileAtomic(control + "/ack", std::to_string(state)));
    }
}

}  // namespace
