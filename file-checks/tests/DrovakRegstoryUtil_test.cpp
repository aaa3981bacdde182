// The CAD programs' registry switches: each switch-off answers the previous value and writes its
// own, each restore writes back into an existing key only.
#include <sentrel/DrovakRegstoryUtil.h>

#include <win32/registry.h>

#include <testkit/testkit.h>

#include <gtest/gtest.h>

#include <string>

namespace {

bool readValue(HKEY root, const std::string& path, const char* name, std::string& out) {
    HKEY key = nullptr;
    if (RegOpenKeyEx(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    char buffer[300] = {};
    DWORD size = sizeof buffer - 1;
    const bool read = RegQueryValueEx(key, name, nullptr, nullptr, reinterpret_cast<LPBYTE>(buffer), &size) == ERROR_SUCCESS;
    RegCloseKey(key);
    out = buffer;
    return read;
}

void writeValue(HKEY root, const std::string& path, const char* name, const std::string& text) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(root, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr), ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                            static_cast<DWORD>(text.size() + 1)),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

bool keyExists(const std::string& path) {
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
}

void removeKey(const std::string& path) { RegDeleteKey(HKEY_CURRENT_USER, path.c_str()); }

const char kRed[] = "Software\\Orvane\\Quibo\\RUDKIN.INI\\";
const char kInstall[] = "SOFTWARE\\Orvane\\QUIBO\\Quibo発注者版\\Exe";

TEST(DrovakRegstoryUtil, TheRedPathNamesTheInstalledProgramUpperCasedWithoutExe) {
    HKEY install = nullptr;
    EXPECT_EQ(DrovakRegstoryUtil::GetRedRgisterPath(), kRed) << "no install key: the default name";
    writeValue(HKEY_LOCAL_MACHINE, kInstall, "Other", "1");
    EXPECT_EQ(DrovakRegstoryUtil::GetRedRgisterPath(), kRed) << "no ScreenOff value";
    writeValue(HKEY_LOCAL_MACHINE, kInstall, "ScreenOff", "QuiRed.Exe");
    EXPECT_EQ(DrovakRegstoryUtil::GetRedRgisterPath(), "Software\\Orvane\\Quibo\\QUIRED.INI\\");
    EXPECT_EQ(DrovakRegstoryUtil::GetRegPath_Red(), "Software\\Orvane\\Quibo\\QUIRED.INI\\Rudkin");
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, kInstall, 0, KEY_ALL_ACCESS, &install), ERROR_SUCCESS);
    RegDeleteValue(install, "ScreenOff");
    RegDeleteValue(install, "Other");
    RegCloseKey(install);
    EXPECT_EQ(DrovakRegstoryUtil::GetRegPath_Splash(), std::string(kRed) + "Splash");
    EXPECT_EQ(DrovakRegstoryUtil::GetRegPath_AutoCADFileRead(), "Software\\Orvane\\Quibo\\Dorrit.ini\\FileRead");
}

TEST(DrovakRegstoryUtil, SwitchesAnswerThePreviousValueAndRestoresWriteItBack) {
    const struct {
        const char* name;
        int (*off)();
        void (*restore)(int);
        std::string key;
        const char* value;
        const char* written;
        int unreadable;
    } cases[] = {
        {"splash", DrovakRegstoryUtil::EditReg_SplashOFF, DrovakRegstoryUtil::EditReg_SplashRestore,
         std::string(kRed) + "Splash", "ScreenOff", "1", 0},
        {"layer template", DrovakRegstoryUtil::EditReg_LayerTemplateOFF, DrovakRegstoryUtil::EditReg_LayerTemplateRestore,
         std::string(kRed) + "LayerTemplate", "IsUseForNewFile", "0", 1},
        {"red file", DrovakRegstoryUtil::EditReg_RedFileCreateOFF, DrovakRegstoryUtil::EditReg_RedFileCreateRestore,
         std::string(kRed) + "CadchkOption", "CreateRed", "0", 1},
        {"help button", DrovakRegstoryUtil::EditReg_CADCheckDlgHlpBtnOFF,
         DrovakRegstoryUtil::EditReg_CADCheckDlgHlpBtnRestore, std::string(kRed) + "CadchkOption", "VisibleHlpBtn", "0", 1},
        {"file read", DrovakRegstoryUtil::EditReg_AutoCADFileReadOFF, DrovakRegstoryUtil::EditReg_AutoCADFileReadRestore,
         "Software\\Orvane\\Quibo\\Dorrit.ini\\FileRead", "OpeningMsgDlg", "0", 0},
        {"synchronisation", DrovakRegstoryUtil::EditReg_SynchronizationOn,
         DrovakRegstoryUtil::EditReg_SynchronizationRestore, std::string(kRed) + "CadchkOption", "Run", "1", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        removeKey(c.key);
        c.restore(5);
        EXPECT_FALSE(keyExists(c.key)) << "a restore never makes the key";
        EXPECT_EQ(c.off(), c.unreadable) << "no key: made, and the value is unreadable";
        std::string text;
        ASSERT_TRUE(readValue(HKEY_CURRENT_USER, c.key, c.value, text));
        EXPECT_EQ(text, c.written);
        writeValue(HKEY_CURRENT_USER, c.key, c.value, "7");
        EXPECT_EQ(c.off(), 7);
        writeValue(HKEY_CURRENT_USER, c.key, c.value, "1234");
        EXPECT_EQ(c.off(), c.unreadable) << "longer than three characters: unreadable";
        c.restore(12);
        ASSERT_TRUE(readValue(HKEY_CURRENT_USER, c.key, c.value, text));
        EXPECT_EQ(text, "12");
        removeKey(c.key);
    }
}

TEST(DrovakRegstoryUtil, RedModeWritesOnlyIntoAnExistingKey) {
    const std::string key = DrovakRegstoryUtil::GetRegPath_Red();
    removeKey(key);
    EXPECT_EQ(DrovakRegstoryUtil::EditReg_RedModeRed(), 1);
    EXPECT_FALSE(keyExists(key));
    writeValue(HKEY_CURRENT_USER, key, "Other", "x");
    EXPECT_EQ(DrovakRegstoryUtil::EditReg_RedModeRed(), 1);
    std::string mode;
    ASSERT_TRUE(readValue(HKEY_CURRENT_USER, key, "Mode", mode));
    EXPECT_EQ(mode, "1");
    EXPECT_EQ(DrovakRegstoryUtil::EditReg_RedModeCAD(), 1);
    ASSERT_TRUE(readValue(HKEY_CURRENT_USER, key, "Mode", mode));
    EXPECT_EQ(mode, "0");
}

TEST(DrovakRegstoryUtil, WindowSizeKeepsThePositionAndMakesAPlaceholderPaperOnlyWhenMissing) {
    const std::string window = DrovakRegstoryUtil::GetRegPath_Window();
    const std::string paper = DrovakRegstoryUtil::GetRegPath_Paper();
    const std::string fixed = "0,1,-1,-1,-1,-1,629,343,741,370";
    removeKey(window);
    removeKey(paper);

    std::string previous;
    EXPECT_TRUE(DrovakRegstoryUtil::EditReg_WindowSize(previous)) << "placeholder paper made";
    EXPECT_EQ(previous, fixed) << "no stored position: the fixed one";
    std::string text;
    ASSERT_TRUE(readValue(HKEY_CURRENT_USER, paper, "A0", text));
    EXPECT_EQ(text, "841 1189");
    // the fixed position (in any case) is deleted, not rewritten; the placeholder goes
    DrovakRegstoryUtil::EditReg_WindowRestore("0,1,-1,-1,-1,-1,629,343,741,370", true);
    EXPECT_FALSE(readValue(HKEY_CURRENT_USER, window, "Position", text));
    EXPECT_FALSE(keyExists(paper));

    writeValue(HKEY_CURRENT_USER, window, "Position", "1,2,3");
    writeValue(HKEY_CURRENT_USER, paper, "A1", "594 841");
    EXPECT_FALSE(DrovakRegstoryUtil::EditReg_WindowSize(previous)) << "the user's paper key exists";
    EXPECT_EQ(previous, "1,2,3");
    ASSERT_TRUE(readValue(HKEY_CURRENT_USER, window, "Position", text));
    EXPECT_EQ(text, fixed);
    DrovakRegstoryUtil::EditReg_WindowRestore(previous, false);
    ASSERT_TRUE(readValue(HKEY_CURRENT_USER, window, "Position", text));
    EXPECT_EQ(text, "1,2,3");
    EXPECT_TRUE(keyExists(paper));
}

}  // namespace
