#include <tarrow/ModalWindow.h>
#include <tarrow/ThumNailSettingReceiver.h>
#include <tarrow/WndType.h>

#include "CThumNailSettingDlg.h"

#include <brume/ManagerAccess.h>
#include <fennix/ChangeManager.h>
#include <garnox/RorozNumbers.h>

ThumNailSettingReceiver::ThumNailSettingReceiver(MacroMement* mement, CommandParameter* parameter)
    : Reciver(mement, parameter) {}

ThumNailSettingReceiver::~ThumNailSettingReceiver() = default;

bool ThumNailSettingReceiver::action() {
    tarrow::ShownWindow<CThumNailSettingDlg> shown(brume::activeManager<WindowManager>(MANAGER_WINDOW),
                                                   WndType::ThumbnailSetting);
    CThumNailSettingDlg* dialog = shown.get();
    if (dialog == nullptr) return false;
    // the dialog's subject takes the object
    Reciver::action();
    tarrow::ResourceHandleGuard resources;
    dialog->DoModal();
    return true;
}

ChangeManager* ThumNailSettingReceiver::getChangeManager() {
    return &brume::activeManager<ChangeManager>(MANAGER_CHANGE);
}
