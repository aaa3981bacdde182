// The controller of a dialog, property sheet or page of class T (T has a virtual OnInitDialog).
// It adopts the dialog object the factory made, or makes one itself; the dialog factory deletes
// the dialog. A derived controller that shows hover guidance makes its guidance command
// (tarrow::createGuidanceCommand) in its constructor and answers showGuidance.
#pragma once

#include <tarrow/VisitedController.h>
#include <tarrow/VisitorClass.h>
#include <tarrow/VisitorWnd.h>

#include <fennix/Subject.h>

template <class T>
class DlgController;

namespace tarrow {

// DlgController<T>::VisitorWnd.
template <class T>
class DlgVisitor : public VisitorWndBase<T, DlgController<T>> {
public:
    typedef VisitorWndBase<T, DlgController<T>> Base;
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
    static VisitorClass s_class;
};

template <class T>
VisitorClass DlgVisitor<T>::s_class("DlgController", T::GetThisClass(), sizeof(DlgVisitor<T>),
                                    visitorCreator<DlgVisitor<T>>());

}  // namespace tarrow

template <class T>
class DlgController : public tarrow::VisitedController<tarrow::DlgVisitor<T>> {
public:
    typedef tarrow::DlgVisitor<T> VisitorWnd;

    DlgController(unsigned int productID, Observer* observer, VisitorWnd* dialog)
        : tarrow::VisitedController<VisitorWnd>(productID, observer, dialog) {
        if (this->m_pWnd != nullptr) this->m_pWnd->m_pController = this;
    }
    DlgController(unsigned int productID, Observer* observer) : DlgController(productID, observer, new VisitorWnd) {}

    // The subject's start once the dialog is initialised; false without a subject.
    virtual bool initUpdate() {
        Subject* subject = this->getSubject();
        return subject != nullptr && subject->initUpdate();
    }
};
