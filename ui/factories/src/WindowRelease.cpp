#include <tarrow/WindowRelease.h>

#include <brume/ManagerAccess.h>
#include <fennix/ChangeManager.h>
#include <fennix/ControllerManager.h>
#include <fennix/MidWndController.h>
#include <fennix/Subject.h>
#include <garnox/RorozNumbers.h>

#include <mfc/wnd.h>

namespace tarrow {

bool releaseWindowObjects(const WindowManager::WindowType& record) {
    if (auto* changes = brume::findActiveManager<ChangeManager>(MANAGER_CHANGE)) {
        try {
            if (record.mvc.subject != nullptr) changes->removeSubject(record.mvc.subject);
        } catch (...) {
        }
    }
    auto* controller = dynamic_cast<MidWndController*>(record.mvc.controller);
    if (auto* controllers = brume::findActiveManager<ControllerManager>(MANAGER_CONTROLLER)) {
        try {
            if (controller != nullptr) controllers->removeWndController(controller);
        } catch (...) {
        }
    }
    try {
        // the window may outlive the controller: it must not ask a deleted one
        if (controller != nullptr) controller->detachWindow();
        delete record.mvc.controller;
        delete record.mvc.subject;
        return true;
    } catch (...) {
        return false;
    }
}

bool releaseChildWindows(std::map<int, WindowManager::WindowType>& windows) {
    bool done = true;
    for (auto& entry : windows) {
        try {
            CWnd* window = entry.second.wnd;
            if (!releaseWindowObjects(entry.second)) done = false;
            if (window != nullptr && window->GetSafeHwnd() != nullptr) window->DestroyWindow();
            delete window;
        } catch (...) {
            done = false;
        }
    }
    windows.clear();
    return done;
}

bool destroyDialogWindow(const WindowManager::WindowType& record) {
    const bool released = releaseWindowObjects(record);
    try {
        if (record.wnd != nullptr && record.wnd->GetSafeHwnd() != nullptr) record.wnd->DestroyWindow();
        delete record.wnd;
    } catch (...) {
        return false;
    }
    return released;
}

}  // namespace tarrow
