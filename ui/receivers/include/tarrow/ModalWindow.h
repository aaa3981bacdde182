// The common run of a dialog window of the window manager: asked for (type, key 0), run modally
// with Tarrow as the resource module, handed back with destroyWnd however the run ends.
#pragma once

#include <tarrow/ResourceHandleGuard.h>

#include <brume/ManagerAccess.h>
#include <fennix/WindowManager.h>
#include <garnox/RorozNumbers.h>

#include <mfc/dialog.h>

namespace tarrow {

// False, with nothing run, when the window is not a D; BrumeException without a window manager.
template <class D>
bool runModalWindow(unsigned int type, INT_PTR& answer) {
    WindowManager& windows = brume::activeManager<WindowManager>(MANAGER_WINDOW);
    CWnd* window = windows.showWnd(type, 0);
    auto* dialog = dynamic_cast<D*>(window);
    if (dialog == nullptr) {
        if (window != nullptr) windows.destroyWnd(window);
        return false;
    }
    struct HandBack {
        WindowManager& windows;
        CWnd* window;
        ~HandBack() { windows.destroyWnd(window); }
    } handBack{windows, window};
    ResourceHandleGuard resources;
    answer = dialog->DoModal();
    return true;
}

}  // namespace tarrow
