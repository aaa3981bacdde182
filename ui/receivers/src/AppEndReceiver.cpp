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

const char kSerializeFailed[] = "作業領域のシリアライズに失敗しました。";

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
                throw std::runtime_error("作業領域を書き込めませんでした。");
            }
        } else {
            brume::activeManager<ControlXmlManager>(MANAGER_CONTROL_XML).unload();
            brume::activeManager<MediaInfoManager>(MANAGER_MEDIA_INFO).removeAllMediaInfo();
            CoreMain* core = CoreMain::getInstance();
            if (core->getAppType(core->getActiveProductID()) == 2) clearCadCheckerTraces();
        }
        brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA).detachWorkArea();
        return true;
    } catch (const std::exception& failure) {
        // the reason, when the failure gave one, follows the line
        CommonFunction::errorLogging(std::string(kSerializeFailed) + failure.what());
        return false;
    } catch (...) {
        CommonFunction::errorLogging(kSerializeFailed);
        return false;
    }
}

SerializeOperator* AppEndReceiver::createSerializeOperator() {
    return new SerializeOperator();
}
