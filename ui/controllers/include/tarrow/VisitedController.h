// What the window and dialog controller templates share: the observer that draws into the
// window, the window object (a VisitorWnd, never deleted here), the guidance command (owned)
// and hover guidance.
#pragma once

#include <tarrow/HoverGuidance.h>

#include <fennix/ICommand.h>
#include <fennix/MidWndController.h>
#include <fennix/Observer.h>
#include <win32/window.h>

#include <string>

namespace tarrow {

template <class V>
class VisitedController : public MidWndController {
public:
    ~VisitedController() override { delete m_pGuidanceCommand; }

    CWnd* getControlWindow() override { return m_pWnd; }
    void detachWindow() override { detachVisitorWnd(); }

    virtual V* getVisitorWnd() { return m_pWnd; }
    // The window forgets this controller.
    virtual void detachVisitorWnd() {
        if (m_pWnd != nullptr) m_pWnd->m_pController = nullptr;
    }
    virtual Observer* getObserver() { return m_pObserver; }
    virtual Subject* getSubject() { return m_pObserver != nullptr ? m_pObserver->getSubject() : nullptr; }
    // Hover guidance; always false, so the window handles the message as usual.
    virtual bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
        return hoverGuidance(m_pGuidanceCommand, message, wParam, lParam,
                             [this](UINT id, std::string& text) { return showGuidance(id, text); });
    }
    // The guidance text of the control; false: none.
    virtual bool showGuidance(UINT controlID, std::string& text) {
        (void)controlID;
        (void)text;
        return false;
    }
    virtual bool PreTranslateMessage(MSG* pMsg) {
        (void)pMsg;
        return false;
    }

protected:
    // The derived controller attaches the window to itself.
    VisitedController(unsigned int productID, Observer* observer, V* wnd)
        : MidWndController(productID), m_pObserver(observer), m_pWnd(wnd) {
        if (m_pObserver != nullptr) m_pObserver->setTargetWindow(m_pWnd);
    }

    Observer* m_pObserver;
    V* m_pWnd;
    ICommand* m_pGuidanceCommand = nullptr;
};

}  // namespace tarrow
