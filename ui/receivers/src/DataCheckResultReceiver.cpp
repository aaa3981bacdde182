#include <tarrow/DataCheckResultReceiver.h>

#include <CMDIChildWndEx.h>

#include <brume/ManagerAccess.h>
#include <fennix/ChangeManager.h>
#include <fennix/WindowManager.h>
#include <garnox/CommonFunction.h>
#include <garnox/LogPriority.h>
#include <garnox/RorozNumbers.h>

#include <win32/window.h>

#include <tarrow/WndType.h>

namespace {

const char* const kWindowControlFailed = "ウィンドウの制御に失敗しました。";

}  // namespace

DataCheckResultReceiver::DataCheckResultReceiver(MacroMement* mement, CommandParameter* parameter)
    : Reciver(mement, parameter) {}

DataCheckResultReceiver::~DataCheckResultReceiver() = default;

bool DataCheckResultReceiver::action() {
    try {
        WindowManager& windows = brume::activeManager<WindowManager>(MANAGER_WINDOW);
        const WindowManager::WindowType window = windows.getWndType(WndType::CheckResult, 0);
        if (window.wnd != nullptr && windows.isCreateWindow(window)) {
            auto* child = dynamic_cast<CMDIChildWndEx*>(window.wnd);
            if (child != nullptr) {
                HWND handle = child->GetSafeHwnd();
                SendMessage(GetParent(handle), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(handle), 0);
            } else {
                CommonFunction::generalLogging(kWindowControlFailed, PRIORITY_WARNING, nullptr);
            }
        } else {
            windows.showWnd(WndType::CheckResult, 0);
        }
        return true;
    } catch (...) {
        return false;
    }
}

ChangeManager* DataCheckResultReceiver::getChangeManager() {
    return &brume::activeManager<ChangeManager>(MANAGER_CHANGE);
}
