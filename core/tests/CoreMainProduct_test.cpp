#include <brume/BrumeException.h>
#include <brume/CRegistryKey.h>
#include <brume/CoreMain.h>
#include <testkit/testkit.h>
#include <win32/fileapi.h>

#include <cstdlib>
#include <string>

namespace {

class TestCore : public CoreMain {
public:
    void setCommandLine(const std::string& line) { m_commandLine = line; }
    using CoreMain::setCopyOnlySelectSpec;
    bool copyOnlySelected(unsigned int productID) { return m_copyOnlySelect[productID]; }
};

std::string env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// A fixture application folder named by ROROZ_APP_DIR for the length of a test.
class AppFolder : public ::testing::Test {
protected:
    void SetUp() override {
        const char* saved = std::getenv("ROROZ_APP_DIR");
        m_hadApp = saved != nullptr;
        if (saved) m_savedApp = saved;
        useAppFolder(rz::test::makeTempDir("app"));
    }
    void TearDown() override {
        if (m_hadApp)
            setenv("ROROZ_APP_DIR", m_savedApp.c_str(), 1);
        else
            unsetenv("ROROZ_APP_DIR");
    }
    void useAppFolder(const std::string& folder) {
        m_app = folder;
        ASSERT_TRUE(rz::createFolderTree(m_app));
        setenv("ROROZ_APP_DIR", m_app.c_str(), 1);
    }
    void writeRegKey(unsigned int product, const std::string& content) {
        const std::string conf = m_app + "/Master/" + std::to_string(product) + "/CONF";
        ASSERT_TRUE(rz::createFolderTree(conf));
        rz::test::writeFile(conf + "/RegKey.ini", content);
    }
    // A folder holding MASTERPATH.TXT with the given content.
    std::string masterWith(const std::string& content) {
        const std::string folder = rz::test::makeTempDir("master");
        rz::test::writeFile(folder + "/MASTERPATH.TXT", content);
        return folder;
    }

    std::string m_app;
    std::string m_savedApp;
    bool m_hadApp = false;
};

}  // namespace

TEST_F(AppFolder, ApplicationAndPerUserFolders) {
    EXPECT_EQ(CoreMain::getApplicationPath(), m_app);
    setenv("ROROZ_APP_DIR", (m_app + "/").c_str(), 1);
    EXPECT_EQ(CoreMain::getApplicationPath(), m_app);
    const std::string data = env("XDG_DATA_HOME");
    EXPECT_EQ(CoreMain::getMasterPath(), data + "/ROROZ");
    EXPECT_EQ(CoreMain::getDefaultMasterPath(4003), data + "/ROROZ/4003");
    EXPECT_EQ(CoreMain::getMasterPath(9990), data + "/ROROZ/9990") << "no folder chosen: the per-user one";
}

TEST(ApplicationFolder, IsTheFolderOfTheCoreLibraryWithoutOverride) {
    const std::string saved = env("ROROZ_APP_DIR");
    unsetenv("ROROZ_APP_DIR");
    const std::string app = CoreMain::getApplicationPath();
    setenv("ROROZ_APP_DIR", saved.c_str(), 1);
    ASSERT_FALSE(app.empty());
    EXPECT_NE(app.back(), '/');
    EXPECT_TRUE(rz::fileExists(app + "/Brume.so")) << app;
}

TEST_F(AppFolder, RegKeyValuesComeFromTheProductsIni) {
    writeRegKey(4003, "[roroz_reg_key]\r\nAppName=電子納品チェック 発注者\r\nVersion=5.2.1\r\n"
                      "path=SOFTWARE\\Custom\\Key\r\n");
    TestCore core;
    EXPECT_EQ(core.getRegDataByMaster(4003, "roroz_reg_key", "AppName", "x"), "電子納品チェック 発注者");
    EXPECT_EQ(core.getRegDataByMaster(4003, "ROROZ_REG_KEY", "version", "x"), "5.2.1");
    EXPECT_EQ(core.getRegDataByMaster(4003, "roroz_reg_key", "Missing", "default"), "default");
    EXPECT_EQ(core.getRegDataByMaster(4004, "roroz_reg_key", "AppName", "default"), "")
        << "without the file not even the default";
    EXPECT_EQ(core.getProductName(4003), "電子納品チェック 発注者");
    EXPECT_EQ(core.getProductVersion(4003), "5.2.1");
    EXPECT_EQ(core.getProductRegistryKey(4003), "SOFTWARE\\Custom\\Key");
}

TEST_F(AppFolder, ValuesLongerThanAWindowsBufferAndDeepFolders) {
    // An application folder well past 259 bytes, and a value past 1023.
    std::string deep = m_app;
    for (int i = 0; i < 4; ++i) deep += "/" + std::string(90, static_cast<char>('a' + i));
    useAppFolder(deep);
    ASSERT_GT(deep.size(), 259u);
    const std::string longName(3000, 'N');
    writeRegKey(4003, "[roroz_reg_key]\r\nAppName=" + longName + "\r\n");
    TestCore core;
    EXPECT_EQ(core.getProductName(4003), longName);
    EXPECT_EQ(CoreMain::getApplicationPath(), deep);
}

TEST_F(AppFolder, NameAndVersionFallBackToTheProgramAndTheRegistry) {
    // RegKey.ini without the keys, then one that cannot be read (a folder of that name).
    writeRegKey(4003, "[roroz_reg_key]\r\npath=SOFTWARE\\Tests\\Product4003\r\n");
    ASSERT_TRUE(rz::createFolderTree(m_app + "/Master/4004/CONF/RegKey.ini"));
    TestCore core;
    EXPECT_EQ(core.getProductName(4003), "電子納品チェック 発注者版");
    EXPECT_EQ(core.getProductName(4004), "電子納品チェック 発注者版");

    EXPECT_EQ(core.getProductVersion(4003), "") << "no registry key yet";
    CRegistryKey(HKEY_LOCAL_MACHINE).CreateOrOpenKey("SOFTWARE\\Tests\\Product4003").SetValue("Version", "6.0.3");
    EXPECT_EQ(core.getProductVersion(4003), "6.0.3");
}

TEST_F(AppFolder, RegistryKeyOfAProductFromTheMachineKey) {
    CRegistryKey products = CRegistryKey(HKEY_LOCAL_MACHINE).CreateOrOpenKey("SOFTWARE\\Orvane\\Tamsk\\Rillow");
    products.SetValue("4001", "Order4001");
    products.SetValue("4006", "Order4006");
    TestCore core;
    EXPECT_EQ(core.getProductRegistryKey(4001), "SOFTWARE\\Orvane\\Tamsk\\Rillow\\Order4001");
    EXPECT_EQ(core.getProductRegistryKey(4003), "SOFTWARE\\Orvane\\Tamsk\\Rillow\\OrderDefault");
    // -C on the command line asks for product 4001's key
    core.setCommandLine("\"ROROZ.EXE\" -C");
    EXPECT_EQ(core.getProductRegistryKey(4003), "SOFTWARE\\Orvane\\Tamsk\\Rillow\\Order4001");
    // ... but not a folder of the program's own path that happens to hold "-C"
    core.setCommandLine("\"/OPT/ROROZ-CLIENT/OMBREL\" A.XML");
    EXPECT_EQ(core.getProductRegistryKey(4003), "SOFTWARE\\Orvane\\Tamsk\\Rillow\\OrderDefault");
    core.setCommandLine("/OPT/X-C/OMBREL");
    EXPECT_EQ(core.getProductRegistryKey(4003), "SOFTWARE\\Orvane\\Tamsk\\Rillow\\OrderDefault");
    core.setCommandLine("/OPT/OMBREL -M /DATA/ROROZ-CLIENT");
    EXPECT_EQ(core.getProductRegistryKey(4003), "SOFTWARE\\Orvane\\Tamsk\\Rillow\\OrderDefault");
    core.setCommandLine("\"ROROZ.EXE\" -C");
    EXPECT_EQ(core.getProductRegistryKey(4006), "SOFTWARE\\Orvane\\Tamsk\\Rillow\\Order4001");

    products.SetValue("4001", "Order4001B");
    products.CreateOrOpenKey("Order4001B").SetValue("Version", "9.9");
    EXPECT_EQ(core.getProductVersion(4003), "9.9");
}

TEST_F(AppFolder, MasterPathRedirection) {
    CoreMain* core = CoreMain::getInstance();
    ASSERT_NE(core, nullptr);
    const std::string data = env("XDG_DATA_HOME");
    struct Case {
        const char* name;
        std::string content;
        bool result;
        std::string expected;  // empty: the per-user folder stays
    } cases[] = {
        {"application folder", "%APP%/Custom\r\nsecond line\r\n", false, m_app + "/Custom"},
        {"Windows separators", "%APP%\\Sub\\Dir", false, m_app + "/Sub/Dir"},
        {"application-data folder by number", "%26%/Moved\n", false, data + "/Moved"},
        {"only the first placeholder", "%APP%/%26%", false, m_app + "/%26%"},
        {"absolute path without placeholder", "/srv/masters/4003", false, "/srv/masters/4003"},
        {"Windows separators without placeholder", "\\srv\\masters\\4003", false, "/srv/masters/4003"},
        {"relative path refused", "..\\Shared\\Master", false, ""},
        {"lower-case name", "%app%/Custom", true, ""},
        {"unknown name", "%HOME%/Custom", true, ""},
        {"empty name", "%%/Custom", true, ""},
        {"three characters", "abc", true, ""},
        {"empty file", "", true, ""},
        {"folder number without counterpart", "%36%/Custom", false, ""},
        {"folder number out of range", "%99999999999999999999%/x", false, ""},
    };
    unsigned int product = 9700;
    for (const Case& c : cases) {
        ++product;
        EXPECT_EQ(core->settingMasterPath(product, masterWith(c.content)), c.result) << c.name;
        const std::string expected = c.expected.empty() ? CoreMain::getDefaultMasterPath(product) : c.expected;
        EXPECT_EQ(CoreMain::getMasterPath(product), expected) << c.name;
    }

    EXPECT_TRUE(core->settingMasterPath(9790, rz::test::makeTempDir("nofile"))) << "no MASTERPATH.TXT";
    EXPECT_EQ(CoreMain::getMasterPath(9790), CoreMain::getDefaultMasterPath(9790));

    const std::string unreadable = rz::test::makeTempDir("unreadable");
    ASSERT_TRUE(rz::createFolderTree(unreadable + "/MASTERPATH.TXT"));
    EXPECT_FALSE(core->settingMasterPath(9791, unreadable));
    EXPECT_EQ(CoreMain::getMasterPath(9791), CoreMain::getDefaultMasterPath(9791));
}

TEST_F(AppFolder, ChangePathExpandsOnePlaceholder) {
    TestCore core;
    EXPECT_EQ(core.getChangePath(0, "%APP%"), m_app);
    EXPECT_EQ(core.getChangePath(0, "%APP%/a/%APP%"), m_app + "/a/" + m_app) << "every occurrence of the name";
    EXPECT_EQ(core.getChangePath(0, "%APP/x"), "") << "without a closing sign the name runs to the end";
    EXPECT_EQ(core.getChangePath(0, "/plain/path"), "/plain/path");
    EXPECT_EQ(core.getChangePath(0, "..\\Shared\\Master"), "../Shared/Master") << "every line is normalised";
    EXPECT_EQ(core.getChangePath(0, "%AP"), "");
    EXPECT_THROW(core.getChangePath(0, "%36%/x"), BrumeException);
}

TEST(BrumeCommandLine, CopyOnlySelectedReadsTheArgumentsOnly) {
    const struct {
        const char* line;
        bool flag;
    } cases[] = {
        {"\"/OPT/OMBREL\" -O1", true},
        {"/OPT/OMBREL -O1 A.XML", true},
        {"/OPT/OMBREL -O0", false},
        {"/OPT/OMBREL -O", false},
        {"\"/OPT/BUILD-O1/OMBREL\" A.XML", false},
        {"/OPT/BUILD-O1/OMBREL", false},
        {"/OPT/OMBREL -M/TMP/A-O1 B.XML", false},
        {"/OPT/OMBREL -M \"/TMP/A -O1\" -O1", true},
        {"", false},
    };
    TestCore core;
    for (const auto& c : cases) {
        core.setCommandLine(c.line);
        core.setCopyOnlySelectSpec(9901);
        EXPECT_EQ(core.copyOnlySelected(9901), c.flag) << c.line;
    }
}
