// The controller of a dialog, property sheet or page of class T (T has a virtual OnInitDialog).
// It adopts the dialog object the factory made, or makes one itself; the dialog factory deletes
// the dialog. A derived controller that shows hover guidance makes its guidance command
// (tarrow::createGuidanceCommand) in its constructor and answers showGuidance.
#pragma once

#include <tarrow/HoverGuidance.h>
#include <tarrow/VisitorClass.h>
#include <tarrow/VisitorWnd.h>

#include <fennix/ICommand.h>
#include <fennix/MidWndController.h>
#include <fennix/Observer.h>
#include <fennix/Subject.h>

#include <string>

template <class T>
class DlgController : public MidWndController {
public:
    class VisitorWnd : public tarrow::VisitorWndBase<T, DlgController> {
    public:
        typedef tarrow::VisitorWndBase<T, DlgController> Base;
        using Base::Base;

        static CRuntimeClass* runtimeClass() { return s_class.get(); }
        CRuntimeClass* GetRuntimeClass() const override { return s_class.get(); }

        // WM_DESTROY does not reach T: the dialog lets go of its controller and ends as a window.
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
            if (this->controllerTakes(message, wParam, lParam)) return 1;
            if (message == WM_DESTROY) {
                this->detachController();
                this->CWnd::OnDestroy();
                return 0;
            }
            return T::WindowProc(message, wParam, lParam);
        }

        // Succeeds only when T's initialisation and then the controller's initUpdate do.
        BOOL OnInitDialog() override {
            if (!T::OnInitDialog()) return FALSE;
            if (this->m_pController == nullptr) return TRUE;
            return this->m_pController->initUpdate() ? TRUE : FALSE;
        }

    private:
        static tarrow::VisitorClass s_class;
    };

    DlgController(unsigned int productID, Observer* observer, VisitorWnd* dialog)
        : MidWndController(productID), m_pObserver(observer), m_pDlg(dialog) {
        if (m_pObserver != nullptr) m_pObserver->setTargetWindow(m_pDlg);
        if (m_pDlg != nullptr) m_pDlg->m_pController = this;
    }
    DlgController(unsigned int productID, Observer* observer) : DlgController(productID, observer, new VisitorWnd) {}
    ~DlgController() override { delete m_pGuidanceCommand; }

    CWnd* getControlWindow() override { return m_pDlg; }
    void detachWindow() override { detachVisitorWnd(); }

    virtual VisitorWnd* getVisitorWnd() { return m_pDlg; }
    virtual void detachVisitorWnd() {
        if (m_pDlg != nullptr) m_pDlg->m_pController = nullptr;
    }
    virtual Observer* getObserver() { return m_pObserver; }
    virtual Subject* getSubject() { return m_pObserver != nullptr ? m_pObserver->getSubject() : nullptr; }
    // Hover guidance; always false, so the dialog handles the message as usual.
    virtual bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
        return tarrow::hoverGuidance(m_pGuidanceCommand, message, wParam, lParam,
                                     [this](UINT id, std::string& text) { return showGuidance(id, text); });
    }
    virtual bool showGuidance(UINT controlID, std::string& text) {
        (void)controlID;
        (void)text;
        return false;
    }
    virtual bool PreTranslateMessage(MSG* pMsg) {
        (void)pMsg;
        return false;
    }
    // The subject's start once the dialog is initialised; false without a subject.
    virtual bool initUpdate() {
        Subject* subject = getSubject();
        return subject != nullptr && subject->initUpdate();
    }

protected:
    ICommand* m_pGuidanceCommand = nullptr;
    Observer* m_pObserver;
    VisitorWnd* m_pDlg;
};

template <class T>
tarrow::VisitorClass DlgController<T>::VisitorWnd::s_class("DlgController", T::GetThisClass(), sizeof(VisitorWnd),
                                                           tarrow::visitorCreator<VisitorWnd>());
