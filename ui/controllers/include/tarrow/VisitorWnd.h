// What every controller template's VisitorWnd shares: the window class T with a pointer back to
// its controller, which is asked first (translation, window messages, reflected notifications)
// for as long as it is set. Without a controller the window behaves as T alone.
#pragma once

#include <mfc/wnd.h>

namespace tarrow {

template <class T, class C>
class VisitorWndBase : public T {
public:
    C* m_pController = nullptr;

    // The window forgets its controller.
    virtual void detachController() { m_pController = nullptr; }

    BOOL PreTranslateMessage(MSG* pMsg) override {
        if (m_pController != nullptr && m_pController->PreTranslateMessage(pMsg)) return TRUE;
        return T::PreTranslateMessage(pMsg);
    }

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
        if (controllerTakes(message, wParam, lParam)) {
            if (pResult != nullptr) *pResult = 1;
            return TRUE;
        }
        return T::OnChildNotify(message, wParam, lParam, pResult);
    }

protected:
    // True when the controller consumed the message.
    bool controllerTakes(UINT message, WPARAM wParam, LPARAM lParam) {
        return m_pController != nullptr && m_pController->WindowProc(message, wParam, lParam);
    }
};

}  // namespace tarrow
