// The general edition's clean-up after a discarded work area: the outside CAD checker's keys
// below its maker's key and its data folders.
#include <tarrow/AppEndReceiver.h>

#include <brume/CoreMain.h>
#include <brume/FileInfoGetter.h>
#include <brume/StringUtil.h>
#include <garnox/CommonFunction.h>

#include <mfc/hostapp.h>
#include <win32/fileapi.h>
#include <win32/path.h>
#include <win32/profile.h>

#include <string>

namespace {

const char kBaseKey[] = "SOFTWARE\\Orvane\\Quibo";
const char kMakerKey[] = "SOFTWARE\\Orvane";

// A name of the settings file that may stand in a key or folder name: one plain name.
std::string plainName(const char* key, const std::string& value) {
    if (value.empty() || rz::isPlainFileName(value)) return value;
    CommonFunction::errorLogging(formatString("CheckData.iniの%sは使えない名前です。", key));
    return std::string();
}

std::string readRoot(const std::string& file, const char* key, const char* defaultValue) {
    char value[261] = {};
    GetPrivateProfileString("Root", key, defaultValue, value, sizeof value, file.c_str());
    return value;
}

// Deletes the key when it has no sub-keys left.
void deleteWhenEmpty(const char* path) {
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, path, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) return;
    RegDeleteKey(HKEY_CURRENT_USER, path);
    RegCloseKey(key);
}

}  // namespace

void AppEndReceiver::clearCadCheckerTraces() {
    const std::string settings =
        CommonFunction::getJoinPath(CoreMain::getApplicationPath(), "Brastel") + "/CheckData.ini";
    if (!FileInfoGetter::isExist(settings)) return;
    const std::string keyName = plainName("KeyName", readRoot(settings, "KeyName", ""));
    const std::string exeName = plainName("ExeName", readRoot(settings, "ExeName", "Rudkin"));
    CHostApp* host = AfxGetHostApp();
    const std::string base = kBaseKey;

    if (!keyName.empty()) deleteRegistryTree(HKEY_CURRENT_USER, base + "\\" + keyName);
    if (!exeName.empty()) {
        if (host == nullptr || !host->keepRegistrySettings())
            deleteRegistryTree(HKEY_CURRENT_USER, base + "\\" + exeName + ".INI");
        if (host == nullptr || !host->keepRegistryConversion())
            deleteRegistryTree(HKEY_CURRENT_USER, base + "\\" + exeName + "Convert.ini");
    }
    deleteWhenEmpty(kBaseKey);
    deleteWhenEmpty(kMakerKey);

    if (exeName.empty()) return;
    const std::string data = FileInfoGetter::getParentPath(CoreMain::getMasterPath());
    if (data.empty() || !rz::folderExists(data)) return;
    const std::string maker = rz::join(data, "Orvane");
    const std::string product = rz::join(maker, "Quibo");
    const std::string settingsFolder = rz::join(product, exeName + ".INI");
    // every folder removed lies inside the maker's folder of the application data
    if (host == nullptr || !host->keepMakerFolder()) {
        rz::removeTree(maker, data);
    } else if (!host->keepProductFolder()) {
        if (rz::folderExists(maker)) rz::removeTree(product, maker);
    } else if (!host->keepSettingsFolder()) {
        if (rz::folderExists(maker)) rz::removeTree(settingsFolder, maker);
    }
}
