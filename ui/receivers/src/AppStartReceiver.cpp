#include <tarrow/AppStartReceiver.h>
#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>

#include <brume/CRegistryKey.h>
#include <brume/CoreMain.h>
#include <brume/ManagerAccess.h>
#include <fennix/CommandParameter.h>
#include <fennix/ICommand.h>
#include <fennix/TParameter.h>
#include <garnox/CommonFunction.h>
#include <garnox/MediaInfoItem.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>
#include <moldo/SerializeOperator.h>

#include <mfc/winapp.h>
#include <win32/fileapi.h>
#include <win32/path.h>

#include <cstdlib>
#include <memory>

namespace {

const char kRestoreFailedLog[] = "媒体情報の読込に失敗しました。";
const char kRestoreFailed[] = "前回読込んだ情報を復元できません。再度媒体読込を行ってください。";

// Makes the register's record of the work-area folder the active one, as opening a saved medium
// information does: without it the restored work area could not be saved at the end.
void activateRecordOf(const std::string& folder) {
    MediaInfoManager& media = brume::activeManager<MediaInfoManager>(MANAGER_MEDIA_INFO);
    const std::string& root = media.getMediaInfoRootPath();
    if (root.empty()) return;
    for (auto item = media.begin(); item != media.end(); ++item) {
        if (!item->folder.empty() && rz::join(root, item->folder) == folder) {
            media.setActiveMediaInfo(item->id);
            return;
        }
    }
}

// The folder of the work area used last, as the registry names it; empty when it names none.
std::string recentWorkArea() {
    try {
        CoreMain* core = CoreMain::getInstance();
        CRegistryKey product =
            CRegistryKey(HKEY_CURRENT_USER)
                .OpenKey(core->getProductRegistryKey(core->getActiveProductID()).c_str(), KEY_ALL_ACCESS);
        return product.QueryValue("ResentWorkArea").AsString();
    } catch (...) {
        return std::string();
    }
}

// Names the folder as the work area used last again, as it was before the start's wizard (whose
// new work forgets it); false when the folder is gone (its medium deleted from the wizard's list).
bool rememberWorkArea(const std::string& folder) {
    if (folder.empty() || _access(folder.c_str(), 0) != 0) return false;
    if (recentWorkArea() == folder) return true;
    try {
        CoreMain* core = CoreMain::getInstance();
        CRegistryKey(HKEY_CURRENT_USER)
            .CreateOrOpenKey(core->getProductRegistryKey(core->getActiveProductID()).c_str())
            .SetValue("ResentWorkArea", folder.c_str());
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

AppStartReceiver::AppStartReceiver(MacroMement* mement, CommandParameter* parameter) : Reciver(mement, parameter) {}

AppStartReceiver::~AppStartReceiver() = default;

bool AppStartReceiver::action() {
    try {
        // the wizard starts with no medium open, so that its list of media read before can
        // delete any of them; the work area of the last run comes back after it when the wizard
        // left none open (cancelled, or a record deleted)
        const std::string recent = recentWorkArea();
        startMediaRead();
        WorkAreaManager* workArea = brume::findActiveManager<WorkAreaManager>(MANAGER_WORKAREA);
        // only the work area named before the wizard: never one that the wizard began and left
        if (workArea != nullptr && !workArea->isCompleted() && rememberWorkArea(recent)) restoreRecentWorkArea();
        return true;
    } catch (...) {
        return false;
    }
}

void AppStartReceiver::startMediaRead() {
    auto parameter = std::make_unique<CommandParameter>();
    const std::string file = getTParameter<std::string>(m_pParameter, "GeneralStr")->getValue();
    if (!file.empty()) parameter->setParameter("GeneralStr", new TParameter<std::string>(file));
    if (m_pParameter->isExistParameter("GeneralInt")) {
        parameter->setParameter("GeneralInt",
                                new TParameter<int>(getTParameter<int>(m_pParameter, "GeneralInt")->getValue()));
    }
    executeCommand(MenuCommand::MediaRead, parameter.release());
}

bool AppStartReceiver::restoreRecentWorkArea() {
    const std::string folder = recentWorkArea();
    if (folder.empty() || _access(folder.c_str(), 0) != 0) return false;

    std::unique_ptr<SerializeOperator> serializer(createSerializeOperator());
    bool restored = false;
    try {
        activateRecordOf(folder);
    } catch (...) {
        // no register to take the record from: the work area still comes back
    }
    try {
        restored = serializer->deserialize();
    } catch (...) {
        restored = false;
    }
    if (restored) {
        notifyWorkAreaRestored();
        return true;
    }
    try {
        brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA).setMediaInfo(nullptr);
    } catch (...) {
        // no work area: nothing was made active
    }
    CommonFunction::errorLogging(kRestoreFailedLog);
    AfxMessageBox(kRestoreFailed, MB_OK | MB_ICONWARNING);
    closeMediaInfo();
    return false;
}

void AppStartReceiver::notifyWorkAreaRestored() {
    Properties* properties = &brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA).getProperties();
    auto* parameter = new CommandParameter();
    parameter->setParameter("PropParameter", new TParameter<Properties*>(properties));
    std::unique_ptr<ICommand> command(
        createDefaultCommand(COMMAND_TYPE{brume::activeProductID(), Command::MediaReadComplete, 0}, parameter));
    if (command == nullptr) {
        delete parameter;
        return;
    }
    runInProcessCommand(command.get());
}

void AppStartReceiver::closeMediaInfo() { executeCommand(MenuCommand::FileClose, new CommandParameter()); }

SerializeOperator* AppStartReceiver::createSerializeOperator() { return new SerializeOperator(); }
