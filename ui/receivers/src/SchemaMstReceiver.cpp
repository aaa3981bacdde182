#include <tarrow/SchemaMstReceiver.h>
#include <tarrow/ModalWindow.h>
#include <tarrow/WndType.h>

#include "CSchemaMstDlg.h"

#include <brume/BrumeException.h>
#include <brume/ManagerAccess.h>
#include <fennix/WindowManager.h>
#include <garnox/CommonFunction.h>
#include <garnox/RorozNumbers.h>

#include <win32/modal.h>

namespace {

const char* const kCaption = "管理項目設定";

}  // namespace

SchemaMstReceiver::SchemaMstReceiver(MacroMement* mement, CommandParameter* parameter) : Reciver(mement, parameter) {}

SchemaMstReceiver::~SchemaMstReceiver() = default;

bool SchemaMstReceiver::action() {
    // BrumeException without a window manager
    brume::activeManager<WindowManager>(MANAGER_WINDOW);
    INT_PTR answer = 0;
    try {
        return tarrow::runModalWindow<CSchemaMstDlg>(WndType::SchemaMst, answer);
    } catch (const BrumeException& e) {
        // the dialog's model could not be made: its message names what is missing
        CommonFunction::errorLogging(e.what());
        ::MessageBox(nullptr, e.what(), kCaption, MB_OK | MB_ICONWARNING);
        return false;
    }
}
