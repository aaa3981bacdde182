/*
 * Sets registry values under HKEY_CURRENT_USER and later puts them back. A Switch record describes
 * one value, and switchOff and restore work from these records; the window position and the Paper
 * key have a pair of methods of their own. Nothing is remembered between the calls, so the caller
 * keeps what the first call hands back and passes it to the matching restore call. Apart from the
 * file-read key, the paths contain a program name that is looked up in HKEY_LOCAL_MACHINE each
 * time a path is built.
 */
#include <sentrel/DrovakRegstoryUtil.h>
#include <sentrel/RegistryKey.h>

#include <garnox/CommonFunction.h>
#include <garnox/LogPriority.h>

#include <win32/mbstring.h>
#include <win32/registry.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char kInstallKey[] = "SOFTWARE\\Orvane\\QUIBO\\Quibo発注者版\\Exe";
const char kDefaultRedProgram[] = "Rudkin";
// Doubles as a marker: EditReg_WindowSize hands this text back when no earlier position could be
// read, and EditReg_WindowRestore then removes the value instead of writing it.
const char kFixedWindowPosition[] = "0,1,-1,-1,-1,-1,629,343,741,370";

using Key = sentrel::RegistryKey;

// Values are read into four bytes: a longer text counts as unreadable.
const DWORD kValueBuffer = 4;

struct Switch {
    // A function rather than a finished string, so the registry lookup behind the path happens at
    // the time of use and not while the constants below are initialised.
    std::string (*path)();
    const char* value;
    const char* written;
    int unreadable;    // previous value when the value cannot be read
    bool openFirst;    // open an existing key before creating one
};

// Returns the number found before the write, the record's fallback if the key or value is
// unavailable, or -1 if the write fails. For kLayerTemplate with a stored "1", "0" is written and
// 1 returned.
int switchOff(const Switch& s) {
    Key key;
    bool opened = s.openFirst && key.open(HKEY_CURRENT_USER, s.path(), KEY_ALL_ACCESS);
    if (!opened) opened = key.create(HKEY_CURRENT_USER, s.path());
    if (!opened) return s.unreadable;
    std::string text;
    // Must come before the write, which replaces the old text. Readable text that is not a number
    // gives 0 through atoi, not the fallback.
    const int previous = key.read(s.value, text, kValueBuffer) ? std::atoi(text.c_str()) : s.unreadable;
    return key.write(s.value, s.written) ? previous : -1;
}

// Opens the key but never creates it, so a key that has gone meanwhile stays gone. The number is
// written as given; for a value that was absent before, that is the fallback from the record.
void restore(const Switch& s, int value) {
    Key key;
    if (!key.open(HKEY_CURRENT_USER, s.path(), KEY_ALL_ACCESS)) return;
    key.write(s.value, std::to_string(value));
}

const Switch kSplash{DrovakRegstoryUtil::GetRegPath_Splash, "ScreenOff", "1", 0, true};
const Switch kLayerTemplate{DrovakRegstoryUtil::GetRegPath_LayerTemplate, "IsUseForNewFile", "0", 1, true};
const Switch kRedFileCreate{DrovakRegstoryUtil::GetRegPath_CadchkOption, "CreateRed", "0", 1, false};
const Switch kHelpButton{DrovakRegstoryUtil::GetRegPath_CadchkOption, "VisibleHlpBtn", "0", 1, false};
const Switch kFileRead{DrovakRegstoryUtil::GetRegPath_AutoCADFileRead, "OpeningMsgDlg", "0", 0, false};
// The one record used to turn something on: it goes through switchOff too, which simply writes the
// text held here.
const Switch kSynchronization{DrovakRegstoryUtil::GetRegPath_CadchkOption, "Run", "1", 0, false};

void logLine(const char* text) { CommonFunction::generalLogging(std::string(text) + "\n", PRIORITY_WARNING, nullptr); }

}  // namespace

// Builds the common path prefix, ending in a backslash so that a subkey name can be appended. An
// installed name "Abc.exe" becomes "ABC" and gives "Software\Orvane\Quibo\ABC.INI\"; without a
// readable name the default yields "RUDKIN.INI\".
std::string DrovakRegstoryUtil::GetRedRgisterPath() {
    std::string name = kDefaultRedProgram;
    Key install;
    if (install.open(HKEY_LOCAL_MACHINE, kInstallKey, KEY_READ)) {
        std::string installed;
        if (install.read("ScreenOff", installed, 260)) name = installed;
    }
    name = rz::mbUpper(name);
    // Relies on the upper-casing above to catch ".exe" in any case. The search restarts at the
    // front because an erase can join the text around it into a new match.
    for (size_t at = name.find(".EXE"); at != std::string::npos; at = name.find(".EXE")) name.erase(at, 4);
    return "Software\\Orvane\\Quibo\\" + name + ".INI\\";
}

std::string DrovakRegstoryUtil::GetRegPath_Splash() { return GetRedRgisterPath() + "Splash"; }
std::string DrovakRegstoryUtil::GetRegPath_LayerTemplate() { return GetRedRgisterPath() + "LayerTemplate"; }
std::string DrovakRegstoryUtil::GetRegPath_CadchkOption() { return GetRedRgisterPath() + "CadchkOption"; }
std::string DrovakRegstoryUtil::GetRegPath_Window() { return GetRedRgisterPath() + "Window"; }
std::string DrovakRegstoryUtil::GetRegPath_Paper() { return GetRedRgisterPath() + "Paper"; }
std::string DrovakRegstoryUtil::GetRegPath_Red() { return GetRedRgisterPath() + "Rudkin"; }
std::string DrovakRegstoryUtil::GetRegPath_AutoCADFileRead() { return "Software\\Orvane\\Quibo\\Dorrit.ini\\FileRead"; }

int DrovakRegstoryUtil::EditReg_SplashOFF() { return switchOff(kSplash); }
int DrovakRegstoryUtil::EditReg_LayerTemplateOFF() { return switchOff(kLayerTemplate); }
int DrovakRegstoryUtil::EditReg_RedFileCreateOFF() { return switchOff(kRedFileCreate); }
int DrovakRegstoryUtil::EditReg_CADCheckDlgHlpBtnOFF() { return switchOff(kHelpButton); }
int DrovakRegstoryUtil::EditReg_AutoCADFileReadOFF() { return switchOff(kFileRead); }
int DrovakRegstoryUtil::EditReg_SynchronizationOn() { return switchOff(kSynchronization); }

void DrovakRegstoryUtil::EditReg_SplashRestore(int value) { restore(kSplash, value); }
void DrovakRegstoryUtil::EditReg_LayerTemplateRestore(int value) { restore(kLayerTemplate, value); }
void DrovakRegstoryUtil::EditReg_RedFileCreateRestore(int value) { restore(kRedFileCreate, value); }
void DrovakRegstoryUtil::EditReg_CADCheckDlgHlpBtnRestore(int value) { restore(kHelpButton, value); }
void DrovakRegstoryUtil::EditReg_AutoCADFileReadRestore(int value) { restore(kFileRead, value); }
void DrovakRegstoryUtil::EditReg_SynchronizationRestore(int value) { restore(kSynchronization, value); }

// Does not report the earlier mode. A key that cannot be opened counts as success (1), since there
// is nothing to set; -1 means that the write failed.
int DrovakRegstoryUtil::EditReg_RedMode(int mode) {
    Key key;
    if (!key.open(HKEY_CURRENT_USER, GetRegPath_Red(), KEY_ALL_ACCESS)) return 1;
    return key.write("Mode", std::to_string(mode)) ? 1 : -1;
}

int DrovakRegstoryUtil::EditReg_RedModeCAD() { return EditReg_RedMode(0); }
int DrovakRegstoryUtil::EditReg_RedModeRed() { return EditReg_RedMode(1); }

// Returns true if the Paper key was created here; the caller passes that on as deletePaper so that
// a key which existed before is not deleted.
bool DrovakRegstoryUtil::EditReg_WindowSize(std::string& previous) {
    previous = kFixedWindowPosition;
    {
        Key window;
        if (window.create(HKEY_CURRENT_USER, GetRegPath_Window())) {
            std::string stored;
            if (window.read("Position", stored, 256)) previous = stored;
            // An empty previous tells the caller that the fixed position could not be stored.
            if (!window.write("Position", kFixedWindowPosition)) previous.clear();
        }
    }
    {
        Key existing;
        if (existing.open(HKEY_CURRENT_USER, GetRegPath_Paper(), KEY_ALL_ACCESS)) return false;
    }
    Key paper;
    if (!paper.create(HKEY_CURRENT_USER, GetRegPath_Paper())) return false;
    logLine("EditReg_WindowSize : レジストリ[Paper]が存在しません。ダミーのキーを作成します。");
    // A failed value write still ends in true, because the key itself now exists and has to be
    // deleted later.
    if (!paper.write("A0", "841 1189")) logLine("EditReg_WindowSize : レジストリ[Paper]の作成に失敗しました。");
    return true;
}

void DrovakRegstoryUtil::EditReg_WindowRestore(const std::string& previous, bool deletePaper) {
    {
        Key window;
        if (!window.open(HKEY_CURRENT_USER, GetRegPath_Window(), KEY_ALL_ACCESS)) {
            logLine("EditReg_WindowSize : レジストリ[Position]を元に戻せませんでした。");
        } else if (previous.size() == std::strlen(kFixedWindowPosition) &&
                   rz::mbCompareNoCase(previous, kFixedWindowPosition) == 0) {
            window.remove("Position");
        } else {
            window.write("Position", previous);
        }
    }
    // RegDeleteKey removes the key together with its values, but fails if it has subkeys.
    if (deletePaper && RegDeleteKey(HKEY_CURRENT_USER, GetRegPath_Paper().c_str()) != ERROR_SUCCESS)
        logLine("EditReg_WindowSize : レジストリ[Paper]の削除に失敗しました。");
}
