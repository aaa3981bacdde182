// Modal loops (see window.h): a dialog's, a menu's or a message box's own message loop.
#include <win32/debug.h>

#include "window/internal.h"

namespace rz {

void setModalHook(std::function<void(const ModalEvent&)> hook) {
    auto& s = win::state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    s.modalHook = std::move(hook);
}

bool modalHookSet() {
    auto& s = win::state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    return static_cast<bool>(s.modalHook);
}

bool runModalLoop(ModalKind kind, HWND window, const std::function<bool()>& ended,
                  const std::function<bool(MSG&)>& filter) {
    std::function<void(const ModalEvent&)> hook;
    {
        auto& s = win::state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        hook = s.modalHook;
    }
    // nobody could answer a loop that nothing shows
    bool onScreen = win::onGuiThread() && win::backend() != nullptr;
    if (!hook && !onScreen) return false;
    win::ThreadQueue& q = win::myQueue();
    ++q.modalDepth;
    if (hook) hook(ModalEvent{kind, ModalPhase::Started, window});
    auto done = [&] { return (ended && ended()) || !IsWindow(window); };
    HWND owner = GetWindow(window, GW_OWNER);
    while (!done()) {
        MSG m;
        if (!PeekMessage(&m, nullptr, 0, 0, PM_NOREMOVE)) {
            if (hook) {
                hook(ModalEvent{kind, ModalPhase::Idle, window});
                if (done()) break;
            }
            if (owner && IsWindow(owner))
                SendMessage(owner, WM_ENTERIDLE, kind == ModalKind::Menu ? 2 : 0, reinterpret_cast<LPARAM>(window));
            if (done()) break;
            WaitMessage();
            continue;
        }
        if (!GetMessage(&m, nullptr, 0, 0)) {
            PostQuitMessage(static_cast<int>(m.wParam));  // the outer loop ends too
            break;
        }
        if (filter && filter(m)) continue;
        TranslateMessage(&m);
        DispatchMessage(&m);
    }
    if (hook) hook(ModalEvent{kind, ModalPhase::Ended, window});
    --q.modalDepth;
    return true;
}

}  // namespace rz
