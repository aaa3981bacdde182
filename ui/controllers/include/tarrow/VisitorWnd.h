// What every controller template's VisitorWnd shares: the window class T with a pointer back to
// its controller, which is asked first (translation, window messages, reflected notifications)
// for as long as it is set. Without a controller the window behaves as T alone.
#pragma once

#include <mfc/wnd.h>

#include <type_traits>
#include <utility>

namespace tarrow {

template <class T, class C>
class VisitorWndBase : public T {
public:
    template <class... Args, class = std::enable_if_t<std::is_constructible_v<T, Args...>>>
    explicit VisitorWndBase(Args&&... args) : T(std::forward<Args>(args)...) {}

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

// The creation function of a VisitorWnd class: null when T cannot be made without arguments.
template <class V>
constexpr CObject* (*visitorCreator())() {
    if constexpr (std::is_default_constructible_v<V>) {
        return []() -> CObject* { return new V; };
    } else {
        return nullptr;
    }
}

}  // namespace tarrow
