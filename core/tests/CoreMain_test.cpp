#include <brume/BrumeException.h>
#include <brume/CoreMain.h>
#include <brume/IAddIn.h>
#include <brume/IExtension.h>
#include <brume/IRule.h>
#include <brume/IRuleOperator.h>
#include <testkit/testkit.h>
#include <win32/module.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The core with its protected operations opened for the tests; each test has its own.
class TestCore : public CoreMain {
public:
    using CoreMain::appendAddInLibrary;
    using CoreMain::appendLibrary;
    using CoreMain::freeObject;
    using CoreMain::getAddInLibraryList;
    using CoreMain::getLibraryList;
    using CoreMain::isInitProduct;

    // Start-up registers managers as it meets them, duplicates included.
    void registerDirectly(MANAGER_TYPE type, RorozManager* manager) { m_managers.emplace_back(type, manager); }
};

class RecordingManager : public RorozManager {
public:
    RecordingManager(MANAGER_TYPE type, std::vector<std::string>* log, const std::string& name, bool throws = false)
        : RorozManager(type), m_log(log), m_name(name), m_throws(throws) {}
    ~RecordingManager() override {
        if (m_log) m_log->push_back("delete " + m_name);
    }
    void reInitialize() override {
        if (m_log) m_log->push_back("reinit " + m_name);
        if (m_throws) throw std::runtime_error("refused");
    }
    void forget() { m_log = nullptr; }

private:
    std::vector<std::string>* m_log;
    std::string m_name;
    bool m_throws;
};

HMODULE fakeModule(uintptr_t n) { return reinterpret_cast<HMODULE>(n); }

}  // namespace

TEST(CoreMainRegistry, LookUpsTakeTheFirstRegistrationOfTheRightProduct) {
    std::vector<std::string> log;
    TestCore core;
    auto* first = new RecordingManager({9000, 1}, &log, "first");
    auto* second = new RecordingManager({9000, 1}, &log, "second");
    auto* other = new RecordingManager({9001, 1}, &log, "other");
    core.registerDirectly({9000, 1}, first);
    core.registerDirectly({9000, 1}, second);
    core.registerDirectly({9001, 1}, other);

    EXPECT_EQ(core.getManager({9000, 1}), first);
    EXPECT_EQ(core.getManager({9001, 1}), other);
    EXPECT_EQ(core.getManager({9002, 1}), nullptr) << "same manager number, another product";
    EXPECT_EQ(core.getManager({9000, 2}), nullptr);
    EXPECT_EQ(core.getManagerSize(), 3u);
    EXPECT_EQ(first->getType().productID, 9000u);
    EXPECT_EQ(first->getType().managerID, 1u);
}

TEST(CoreMainRegistry, AppendManagerReplacesInPlaceWithoutDeleting) {
    std::vector<std::string> log;
    TestCore core;
    auto* a = new RecordingManager({9000, 1}, &log, "a");
    auto* b = new RecordingManager({9000, 2}, &log, "b");
    auto* replacement = new RecordingManager({9000, 1}, &log, "replacement");
    auto* c = new RecordingManager({9000, 3}, &log, "c");
    core.appendManager({9000, 1}, a);
    core.appendManager({9000, 2}, b);
    core.appendManager({9000, 1}, replacement);
    EXPECT_EQ(core.getManagerSize(), 2u);
    EXPECT_EQ(core.getManager({9000, 1}), replacement);
    EXPECT_TRUE(log.empty()) << "the replaced manager is not deleted";
    core.appendManager({9000, 3}, c);
    EXPECT_EQ(core.getManagerSize(), 3u);

    // The replacement sits where the first entry was: deletion runs backwards from the last.
    core.freeObject();
    EXPECT_EQ(log, (std::vector<std::string>{"delete c", "delete b", "delete replacement"}));
    EXPECT_EQ(core.getManagerSize(), 0u);
    delete a;
}

TEST(CoreMainRegistry, FreeObjectDeletesLastRegisteredFirstAndSkipsEmptyEntries) {
    std::vector<std::string> log;
    TestCore core;
    core.registerDirectly({9000, 1}, new RecordingManager({9000, 1}, &log, "1"));
    core.registerDirectly({9000, 2}, nullptr);
    core.registerDirectly({9000, 3}, new RecordingManager({9000, 3}, &log, "3"));
    core.registerDirectly({9001, 1}, new RecordingManager({9001, 1}, &log, "4"));
    core.freeObject();
    EXPECT_EQ(log, (std::vector<std::string>{"delete 4", "delete 3", "delete 1"}));
    EXPECT_EQ(core.getManagerSize(), 0u);
    EXPECT_EQ(core.getManager({9000, 1}), nullptr);
}

TEST(CoreMainRegistry, ReInitializeWalksBackwardsPastAFailingManager) {
    std::vector<std::string> log;
    CoreMain* core = CoreMain::getInstance();
    ASSERT_NE(core, nullptr);
    auto* m1 = new RecordingManager({9200, 1}, &log, "1");
    auto* m2 = new RecordingManager({9200, 2}, &log, "2", true);
    auto* m3 = new RecordingManager({9200, 3}, &log, "3");
    core->appendManager({9200, 1}, m1);
    core->appendManager({9200, 2}, m2);
    core->appendManager({9200, 3}, m3);
    EXPECT_NO_THROW(CoreMain::reInitialize(0));
    // Only this test's managers log; others registered in this process stay silent.
    EXPECT_EQ(log, (std::vector<std::string>{"reinit 3", "reinit 2", "reinit 1"}));
    // The core deletes them when the library goes; they must not log into this frame then.
    m1->forget();
    m2->forget();
    m3->forget();
}

TEST(CoreMainRegistry, CommandTargetOfAProductWithoutOneIsNullUntilSet) {
    CoreMain* core = CoreMain::getInstance();
    ASSERT_NE(core, nullptr);
    HWND window = reinterpret_cast<HWND>(static_cast<uintptr_t>(0x4321));
    EXPECT_EQ(CoreMain::getCommandTarget(9300), nullptr);
    core->appendCommandTarget(9300, window);
    EXPECT_EQ(CoreMain::getCommandTarget(9300), window);
    HWND other = reinterpret_cast<HWND>(static_cast<uintptr_t>(0x8765));
    core->appendCommandTarget(9300, other);
    EXPECT_EQ(CoreMain::getCommandTarget(9300), other);

    // The export the shell calls gives the same.
    typedef HWND (*GetTarget)(unsigned int);
    HMODULE brume = GetModuleHandle("Brume.dll");
    ASSERT_NE(brume, nullptr);
    auto exported =
        reinterpret_cast<GetTarget>(reinterpret_cast<void*>(GetProcAddress(brume, "GetCommandTarget")));
    ASSERT_NE(exported, nullptr);
    EXPECT_EQ(exported(9300), other);
    EXPECT_EQ(exported(9301), nullptr);
}

TEST(CoreMainRegistry, LibraryLookUpIgnoresAsciiCaseOnly) {
    TestCore core;
    core.appendLibrary("Garnox.dll", fakeModule(0x10));
    core.appendLibrary("\x83\x41.dll", fakeModule(0x20));  // a double-byte character whose trail is 'A'
    core.appendAddInLibrary("Storage.dll", fakeModule(0x30));
    struct Case {
        const char* name;
        HMODULE library;
        HMODULE addIn;
    } cases[] = {
        {"Garnox.dll", fakeModule(0x10), nullptr},
        {"GARNOX.DLL", fakeModule(0x10), nullptr},
        {"garnox.Dll", fakeModule(0x10), nullptr},
        {"Garnox.dl", nullptr, nullptr},
        {"Garnox.dll ", nullptr, nullptr},
        {"\x83\x41.DLL", fakeModule(0x20), nullptr},
        {"\x83\x61.dll", nullptr, nullptr},  // the trail byte is not a letter to fold
        {"storage.DLL", nullptr, fakeModule(0x30)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(core.getLibraryHandle(c.name), c.library) << c.name;
        EXPECT_EQ(core.getAddInLibraryHandle(c.name), c.addIn) << c.name;
    }
    ASSERT_EQ(core.getLibraryList().size(), 2u);
    EXPECT_EQ(core.getLibraryList()[1].first, "\x83\x41.dll");
    // The handles are not real modules: nothing to free.
    core.getLibraryList().clear();
    core.getAddInLibraryList().clear();
}

namespace {
std::vector<unsigned int> g_deleted;
bool g_probeLoadedAtEveryDeletion = true;
std::string probePath() { return std::string(ROROZ_TEST_BINARY_DIR) + "/testmods/BrumeProbe.so"; }
void recordDeletion(unsigned int managerID) {
    g_deleted.push_back(managerID);
    if (!GetModuleHandle(probePath().c_str())) g_probeLoadedAtEveryDeletion = false;
}
}  // namespace

TEST(CoreMainRegistry, ManagersAreDeletedBeforeTheirLibrariesAreFreed) {
    g_deleted.clear();
    {
        TestCore core;
        HMODULE probe = LoadLibrary(probePath().c_str());
        ASSERT_NE(probe, nullptr);
        typedef void (*SetRecorder)(void (*)(unsigned int));
        typedef RorozManager* (*CreateManager)(MANAGER_TYPE);
        auto setRecorder = reinterpret_cast<SetRecorder>(reinterpret_cast<void*>(GetProcAddress(probe, "setRecorder")));
        auto create = reinterpret_cast<CreateManager>(reinterpret_cast<void*>(GetProcAddress(probe, "createManager")));
        ASSERT_NE(setRecorder, nullptr);
        ASSERT_NE(create, nullptr);
        setRecorder(recordDeletion);
        core.appendLibrary("BrumeProbe.dll", probe);
        for (unsigned int id : {11u, 12u, 13u}) core.appendManager({9400, id}, create({9400, id}));
    }
    EXPECT_EQ(g_deleted, (std::vector<unsigned int>{13, 12, 11}));
    EXPECT_TRUE(g_probeLoadedAtEveryDeletion);
    EXPECT_EQ(GetModuleHandle(probePath().c_str()), nullptr) << "the core frees the libraries it owns";
}

TEST(CoreMainProducts, ActiveProductAndInitialisedProducts) {
    TestCore core;
    EXPECT_EQ(core.getActiveProductID(), 0u);
    EXPECT_FALSE(core.isInitProduct(4003));
    core.setActiveProductID(4003);
    core.setActiveProductID(4001);
    EXPECT_EQ(core.getActiveProductID(), 4001u);
    EXPECT_TRUE(core.isInitProduct(4003));
    EXPECT_TRUE(core.isInitProduct(4001));
    EXPECT_FALSE(core.isInitProduct(4002));
    EXPECT_FALSE(core.getTestKeepAddinActiveFlg());
    core.setTestKeepAddinActiveFlg(true);
    EXPECT_TRUE(core.getTestKeepAddinActiveFlg());
}

TEST(CoreMainProducts, ClientEditionFollowsTheActiveProduct) {
    CoreMain* core = CoreMain::getInstance();
    ASSERT_NE(core, nullptr);
    const unsigned int before = core->getActiveProductID();
    for (auto c : std::vector<std::pair<unsigned int, bool>>{{4001, false}, {4003, true}, {4004, true}, {4006, false}}) {
        core->setActiveProductID(c.first);
        EXPECT_EQ(CoreMain::IsVeskChksys(), c.second) << c.first;
        EXPECT_EQ(CoreMain::getActiveProductID_ORG(), c.first);
    }
    core->setActiveProductID(before);
}

TEST(CoreMainProducts, InitializeMakesTheProductActiveOnce) {
    // No master is shipped for this product: start-up fails after making it active.
    EXPECT_THROW(CoreMain::initialize(9500), BrumeException);
    EXPECT_EQ(CoreMain::getActiveProductID_ORG(), 9500u);
    EXPECT_NO_THROW(CoreMain::initialize(9500));
    EXPECT_EQ(CoreMain::getActiveProductID_ORG(), 9500u);
}

TEST(CoreMainProducts, StorageAccountIsSetOnceAndKeptInMemory) {
    CoreMain* core = CoreMain::getInstance();
    ASSERT_NE(core, nullptr);
    CoreMain::setHokan(9600, 2, "user-a", "secret-a");
    CoreMain::setHokan(9600, 1, "user-b", "secret-b");
    EXPECT_EQ(core->getAppType(9600), 2u);
    EXPECT_EQ(core->getHokanUser(9600), "user-a");
    EXPECT_EQ(core->getHokanPass(9600), "secret-a");
    CoreMain::setHokan(9602, 1, nullptr, nullptr);
    EXPECT_EQ(core->getAppType(9602), 1u);
    EXPECT_EQ(core->getHokanUser(9602), "");
    EXPECT_EQ(core->getAppType(9601), 0u);
    EXPECT_EQ(core->getHokanUser(9601), "");
    EXPECT_EQ(core->getHokanPass(9601), "");
}

namespace {
class ScriptedAddIn : public IAddIn {
public:
    ScriptedAddIn(bool init, bool start) : m_init(init), m_start(start) {}
    bool initAddIn(unsigned int productID) override {
        calls += "init" + std::to_string(productID) + ";";
        return m_init;
    }
    bool startAddIn() override {
        calls += "start;";
        return m_start;
    }
    std::string calls;

private:
    bool m_init, m_start;
};

class PlainRule : public IRule {
public:
    HMODULE getModuleHandle() override { return nullptr; }
    IRuleOperator* getOperator(unsigned int) override { return nullptr; }
};

class PlainExtension : public IExtension {
public:
    const std::string& getName() override { return m_text; }
    const std::string& getComment() override { return m_text; }
    unsigned int getVersion() override { return 1; }
    HMODULE getModuleHandle() override { return nullptr; }
    bool load(unsigned int) override { return true; }

private:
    std::string m_text;
};
}  // namespace

TEST(BaseInterfaces, AddInLoadStartsOnlyAfterASuccessfulInit) {
    struct Case {
        bool init, start;
        std::string calls;
        bool result;
    } cases[] = {
        {false, true, "init4003;", false},
        {true, false, "init4003;start;", false},
        {true, true, "init4003;start;", true},
    };
    for (const Case& c : cases) {
        ScriptedAddIn addIn(c.init, c.start);
        EXPECT_EQ(addIn.load(4003), c.result) << c.calls;
        EXPECT_EQ(addIn.calls, c.calls);
    }
}

TEST(BaseInterfaces, RuleExtensionAndOperatorDefaults) {
    PlainRule rule;
    EXPECT_TRUE(rule.load());
    EXPECT_TRUE(rule.unload());
    EXPECT_EQ(rule.getProductID(), 0u);
    EXPECT_EQ(rule.getSpecKeyType(), "");
    rule.setProductID(4003);
    rule.setSpecKeyType("KEY_CTRL_1");
    EXPECT_EQ(rule.getProductID(), 4003u);
    EXPECT_EQ(rule.getSpecKeyType(), "KEY_CTRL_1");

    IRuleOperator op(&rule);
    EXPECT_EQ(op.getIRule(), &rule);

    PlainExtension extension;
    EXPECT_EQ(extension.getProductID(), 0u);
    extension.setProductID(4003);
    EXPECT_EQ(extension.getProductID(), 4003u);
}

TEST(BrumeExports, RuntestIsOrdinalOneAndReachesTheXmlWrapper) {
    HMODULE brume = GetModuleHandle("Brume.dll");
    ASSERT_NE(brume, nullptr);
    FARPROC byOrdinal = GetProcAddress(brume, MAKEINTRESOURCE(1));
    ASSERT_NE(byOrdinal, nullptr);
    EXPECT_EQ(byOrdinal, GetProcAddress(brume, "runtest"));
    typedef int (*RunTest)();
    EXPECT_EQ(reinterpret_cast<RunTest>(reinterpret_cast<void*>(byOrdinal))(), 1) << "the wrapper's self test";
}
