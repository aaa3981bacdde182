#include <tarrow/WindowAllCloseReceiver.h>

#include <mfc/frame.h>
#include <mfc/winapp.h>
#include <win32/window.h>

#include <set>

WindowAllCloseReceiver::WindowAllCloseReceiver(MacroMement* mement, CommandParameter* parameter)
    : Reciver(mement, parameter) {}

WindowAllCloseReceiver::~WindowAllCloseReceiver() = default;

bool WindowAllCloseReceiver::action() {
    try {
        CWinThread* thread = AfxGetThread();
        CWnd* mainWnd = thread != nullptr ? thread->GetMainWnd() : nullptr;
        if (mainWnd == nullptr) return false;
        auto* frame = dynamic_cast<CMDIFrameWnd*>(mainWnd);
        if (frame == nullptr) return true;  // a frame without MDI children has nothing to close
        std::set<HWND> visited;
        while (CMDIChildWnd* child = frame->MDIGetActive()) {
            HWND handle = child->GetSafeHwnd();
            // a child that survived its destruction would be asked again for ever
            if (!visited.insert(handle).second) return false;
            SendMessage(GetParent(handle), WM_MDIDESTROY, reinterpret_cast<WPARAM>(handle), 0);
        }
        return true;
    } catch (...) {
        return false;
    }
}
