// The controller of a control or docking bar of class T. It makes its window object itself (the
// window is created later through getVisitorWnd) and never deletes it: the window's factory or
// the window's own destruction does. A derived controller that shows hover guidance makes its
// guidance command (tarrow::createGuidanceCommand) and answers showGuidance.
#pragma once

#include <tarrow/HoverGuidance.h>
#include <tarrow/VisitorClass.h>
#include <tarrow/VisitorWnd.h>

#include <fennix/ICommand.h>
#include <fennix/MidWndController.h>
#include <fennix/Observer.h>

#include <string>

template <class T>
class WndController : public MidWndController {
public:
    class VisitorWnd : public tarrow::VisitorWndBase<T, WndController> {
    public:
        typedef tarrow::VisitorWndBase<T, WndController> Base;
        using Base::Base;

        static CRuntimeClass* runtimeClass() { return s_class.get(); }
        CRuntimeClass* GetRuntimeClass() const override { return s_class.get(); }

        // After WM_DESTROY the window no longer asks its controller.
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
            if (this->controllerTakes(message, wParam, lParam)) return 1;
            const LRESULT result = T::WindowProc(message, wParam, lParam);
            if (message == WM_DESTROY) this->detachController();
            return result;
        }

    private:
        static tarrow::VisitorClass s_class;
    };

    WndController(unsigned int productID, Observer* observer) : WndController(productID, observer, new VisitorWnd) {}
    ~WndController() override { delete m_pGuidanceCommand; }

    CWnd* getControlWindow() override { return m_pWnd; }
    void detachWindow() override { detachVisitorWnd(); }

    virtual VisitorWnd* getVisitorWnd() { return m_pWnd; }
    virtual void detachVisitorWnd() {
        if (m_pWnd != nullptr) m_pWnd->m_pController = nullptr;
    }
    virtual Observer* getObserver() { return m_pObserver; }
    virtual Subject* getSubject() { return m_pObserver != nullptr ? m_pObserver->getSubject() : nullptr; }
    // Hover guidance; always false, so the window handles the message as usual.
    virtual bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
        return tarrow::hoverGuidance(m_pGuidanceCommand, message, wParam, lParam,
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
    // For a window class made with arguments: the derived controller makes the window object.
    WndController(unsigned int productID, Observer* observer, VisitorWnd* wnd)
        : MidWndController(productID), m_pObserver(observer), m_pWnd(wnd) {
        m_pWnd->m_pController = this;
        if (m_pObserver != nullptr) m_pObserver->setTargetWindow(m_pWnd);
    }

    Observer* m_pObserver;
    VisitorWnd* m_pWnd;
    ICommand* m_pGuidanceCommand = nullptr;
};

template <class T>
tarrow::VisitorClass WndController<T>::VisitorWnd::s_class("WndController", T::GetThisClass(), sizeof(VisitorWnd),
                                                           tarrow::visitorCreator<VisitorWnd>());
