// The common run of a dialog window of the window manager: asked for (type, key 0), run with
// Tarrow as the resource module, handed back with destroyWnd however the run ends.
#pragma once

#include <tarrow/ResourceHandleGuard.h>

#include <brume/BrumeException.h>
#include <brume/ManagerAccess.h>
#include <fennix/WindowManager.h>
#include <garnox/CommonFunction.h>
#include <garnox/RorozNumbers.h>

#include <mfc/dialog.h>
#include <win32/modal.h>

namespace tarrow {

// The window of (type, 0) as a D, handed back to the window manager when this goes; a window of
// another class is handed back at once and get() is null.
template <class D>
class ShownWindow {
public:
    ShownWindow(WindowManager& windows, unsigned int type) : m_windows(windows), m_window(windows.showWnd(type, 0)) {
        m_dialog = dynamic_cast<D*>(m_window);
        if (m_dialog == nullptr && m_window != nullptr) {
            m_windows.destroyWnd(m_window);
            m_window = nullptr;
        }
    }
    ~ShownWindow() {
        if (m_window != nullptr) m_windows.destroyWnd(m_window);
    }
    ShownWindow(const ShownWindow&) = delete;
    ShownWindow& operator=(const ShownWindow&) = delete;

    D* get() const { return m_dialog; }

private:
    WindowManager& m_windows;
    CWnd* m_window;
    D* m_dialog = nullptr;
};

// False, with nothing run, when the window is not a D; BrumeException without a window manager.
template <class D>
bool runModalWindow(unsigned int type, INT_PTR& answer) {
    ShownWindow<D> shown(brume::activeManager<WindowManager>(MANAGER_WINDOW), type);
    if (shown.get() == nullptr) return false;
    ResourceHandleGuard resources;
    answer = shown.get()->DoModal();
    return true;
}

// A settings dialog run by its command: a dialog whose model cannot be made (its BrumeException
// names what is missing) is logged and told in a box under `caption`, and false comes back.
// BrumeException without a window manager.
template <class D>
bool runSettingsWindow(unsigned int type, const char* caption) {
    brume::activeManager<WindowManager>(MANAGER_WINDOW);
    INT_PTR answer = 0;
    try {
        return runModalWindow<D>(type, answer);
    } catch (const BrumeException& e) {
        CommonFunction::errorLogging(e.what());
        ::MessageBox(nullptr, e.what(), caption, MB_OK | MB_ICONWARNING);
        return false;
    }
}

}  // namespace tarrow
