#include <tarrow/ModalWindow.h>
#include <tarrow/ParameterWindow.h>
#include <tarrow/TagSettingReceiver.h>
#include <tarrow/WndType.h>

#include "CTagSettingDlg.h"

#include <brume/ManagerAccess.h>
#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <garnox/RorozNumbers.h>

#include <mfc/wnd.h>
#include <win32/window.h>

TagSettingReceiver::TagSettingReceiver(MacroMement* mement, CommandParameter* parameter) : Reciver(mement, parameter) {}

TagSettingReceiver::~TagSettingReceiver() = default;

bool TagSettingReceiver::action() {
    tarrow::ShownWindow<CTagSettingDlg> shown(brume::activeManager<WindowManager>(MANAGER_WINDOW), WndType::TagSetting);
    CTagSettingDlg* dialog = shown.get();
    if (dialog == nullptr) return false;
    // the dialog's subject takes the chosen files
    Reciver::action();
    {
        tarrow::ResourceHandleGuard resources;
        dialog->DoModal();
    }
    tarrow::redrawParameterWindow(m_pParameter);
    return true;
}
