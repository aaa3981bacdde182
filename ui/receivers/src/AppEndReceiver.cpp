#include <tarrow/AppEndReceiver.h>

#include <brume/CRegistryKey.h>
#include <brume/CoreMain.h>
#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <garnox/CommonFunction.h>
#include <garnox/ControlXmlManager.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>
#include <moldo/SerializeOperator.h>

#include <mfc/hostapp.h>
#include <win32/fileapi.h>
#include <win32/path.h>
#include <win32/profile.h>

#include <memory>
#include <stdexcept>

namespace {

const char kBaseKey[] = "SOFTWARE\\Orvane\\Quibo";
const char kMakerKey[] = "SOFTWARE\\Orvane";
const char kSerializeFailed[] = "%sのシリアライズに失敗しました。";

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

void deleteRegistryTree(HKEY root, const std::string& subKey) {
    if (root == nullptr || subKey.empty()) return;
    HKEY key = nullptr;
    if (RegOpenKeyEx(root, subKey.c_str(), 0, KEY_WRITE | KEY_ENUMERATE_SUB_KEYS, &key) != ERROR_SUCCESS) return;
    std::string previous;
    for (;;) {
        char name[261] = {};
        DWORD size = sizeof name;
        if (RegEnumKeyEx(key, 0, name, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        // a sub-key that is still there after its removal would be tried for ever
        if (previous == name) break;
        previous = name;
        deleteRegistryTree(key, name);
    }
    RegCloseKey(key);
    RegDeleteKey(root, subKey.c_str());
}

AppEndReceiver::AppEndReceiver(MacroMement* mement, CommandParameter* parameter) : Reciver(mement, parameter) {}

AppEndReceiver::~AppEndReceiver() = default;

bool AppEndReceiver::action() {
    try {
        const bool destroy = m_pParameter != nullptr && m_pParameter->isExistParameter("WorkAreaDestroy") &&
                             getTParameter<bool>(m_pParameter, "WorkAreaDestroy")->getValue();
        if (!destroy) {
            std::unique_ptr<SerializeOperator> serializer(createSerializeOperator());
            if (!serializer->serialize() &&
                brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA).isCompleted()) {
                // a completed work area that was not written would be lost with the detach
                throw std::runtime_error("work area not saved");
            }
        } else {
            brume::activeManager<ControlXmlManager>(MANAGER_CONTROL_XML).unload();
            brume::activeManager<MediaInfoManager>(MANAGER_MEDIA_INFO).removeAllMediaInfo();
            CoreMain* core = CoreMain::getInstance();
            if (core->getAppType(core->getActiveProductID()) == 2) clearCadCheckerTraces();
        }
        brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA).detachWorkArea();
        return true;
    } catch (...) {
        CommonFunction::errorLogging(formatString(kSerializeFailed, "作業領域"));
        return false;
    }
}

void AppEndReceiver::clearCadCheckerTraces() {
    const std::string settings = CommonFunction::getJoinPath(CoreMain::getApplicationPath(), "Brastel") + "/CheckData.ini";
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

SerializeOperator* AppEndReceiver::createSerializeOperator() {
    return new SerializeOperator();
}
