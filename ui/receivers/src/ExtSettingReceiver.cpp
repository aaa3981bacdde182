#include <tarrow/ExtSettingReceiver.h>
#include <tarrow/ModalWindow.h>
#include <tarrow/WndType.h>

#include "CExtSettingDlg.h"

#include <brume/BrumeException.h>
#include <brume/ManagerAccess.h>
#include <fennix/WindowManager.h>
#include <garnox/CommonFunction.h>
#include <garnox/RorozNumbers.h>

#include <win32/modal.h>

namespace {

const char* const kCaption = "拡張子設定";

}  // namespace

ExtSettingReceiver::ExtSettingReceiver(MacroMement* mement, CommandParameter* parameter) : Reciver(mement, parameter) {}

ExtSettingReceiver::~ExtSettingReceiver() = default;

bool ExtSettingReceiver::action() {
    // BrumeException without a window manager
    brume::activeManager<WindowManager>(MANAGER_WINDOW);
    INT_PTR answer = 0;
    try {
        return tarrow::runModalWindow<CExtSettingDlg>(WndType::ExtSetting, answer);
    } catch (const BrumeException& e) {
        // the dialog's model could not be made: its message names what is missing
        CommonFunction::errorLogging(e.what());
        ::MessageBox(nullptr, e.what(), kCaption, MB_OK | MB_ICONWARNING);
        return false;
    }
}
