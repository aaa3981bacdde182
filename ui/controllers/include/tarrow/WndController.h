// The controller of a control or docking bar of class T. It makes its window object itself (the
// window is created later through getVisitorWnd) and never deletes it: the window's factory or
// the window's own destruction does. A derived controller that shows hover guidance makes its
// guidance command (tarrow::createGuidanceCommand) and answers showGuidance.
#pragma once

#include <tarrow/VisitedController.h>
#include <tarrow/VisitorClass.h>
#include <tarrow/VisitorWnd.h>

template <class T>
class WndController;

namespace tarrow {

// WndController<T>::VisitorWnd.
template <class T>
class WndVisitor : public VisitorWndBase<T, WndController<T>> {
public:
    typedef VisitorWndBase<T, WndController<T>> Base;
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
    static VisitorClass s_class;
};

template <class T>
VisitorClass WndVisitor<T>::s_class("WndController", T::GetThisClass(), sizeof(WndVisitor<T>),
                                    visitorCreator<WndVisitor<T>>());

}  // namespace tarrow

template <class T>
class WndController : public tarrow::VisitedController<tarrow::WndVisitor<T>> {
public:
    typedef tarrow::WndVisitor<T> VisitorWnd;

    WndController(unsigned int productID, Observer* observer) : WndController(productID, observer, new VisitorWnd) {}

protected:
    // For a window class made with arguments: the derived controller makes the window object.
    WndController(unsigned int productID, Observer* observer, VisitorWnd* wnd)
        : tarrow::VisitedController<VisitorWnd>(productID, observer, wnd) {
        this->m_pWnd->m_pController = this;
    }
};
