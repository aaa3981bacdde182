// The controller of a view of class T (a CView). The frame makes the view by class name (the
// VisitorWnd's run-time class) with no controller; the controller adopts it. The view asks the
// controller first for its messages, commands, activation and every step of printing, and falls
// back to T for what the controller leaves. The view deletes itself with its window; the
// controller then forgets it.
#pragma once

#include <tarrow/VisitedController.h>
#include <tarrow/VisitorClass.h>
#include <tarrow/VisitorWnd.h>

#include <brume/ManagerAccess.h>
#include <mfc/view.h>

template <class T>
class ViewController;

namespace tarrow {

// ViewController<T>::VisitorWnd.
template <class T>
class ViewVisitor : public VisitorWndBase<T, ViewController<T>> {
public:
    typedef VisitorWndBase<T, ViewController<T>> Base;
    using Base::Base;

    static CRuntimeClass* runtimeClass() { return s_class.get(); }
    CRuntimeClass* GetRuntimeClass() const override { return s_class.get(); }

    // WM_CREATE is answered by OnCreate; after WM_DESTROY the view no longer asks its controller.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (this->controllerTakes(message, wParam, lParam)) return 1;
        if (message == WM_CREATE) return OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam));
        const LRESULT result = T::WindowProc(message, wParam, lParam);
        if (message == WM_DESTROY) detachController();
        return result;
    }
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override {
        if (this->m_pController != nullptr && this->m_pController->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
        return T::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override {
        if (this->m_pController != nullptr) this->m_pController->OnActivateView(bActivate, pActivateView, pDeactiveView);
        T::OnActivateView(bActivate, pActivateView, pDeactiveView);
    }
    // FALSE (no printing) when the controller's hook answers true.
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override {
        if (this->m_pController != nullptr && this->m_pController->OnPreparePrinting(pInfo)) return FALSE;
        return T::OnPreparePrinting(pInfo);
    }
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override {
        if (this->m_pController == nullptr || !this->m_pController->OnBeginPrinting(pDC, pInfo))
            T::OnBeginPrinting(pDC, pInfo);
    }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override {
        if (this->m_pController == nullptr || !this->m_pController->OnPrint(pDC, pInfo)) T::OnPrint(pDC, pInfo);
    }
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override {
        if (this->m_pController == nullptr || !this->m_pController->OnEndPrinting(pDC, pInfo))
            T::OnEndPrinting(pDC, pInfo);
    }

    // T's creation handler, called directly: -1 when it fails, else 0.
    virtual int OnCreate(LPCREATESTRUCT lpCreateStruct) { return T::OnCreate(lpCreateStruct) == -1 ? -1 : 0; }
    // The view and its controller forget each other.
    void detachController() override {
        if (this->m_pController != nullptr) this->m_pController->forgetView(this);
        Base::detachController();
    }
    // FALSE when the controller's hook answers true, else the view's printer is prepared.
    virtual BOOL DoPreparePrinting(CPrintInfo* pInfo) {
        if (this->m_pController != nullptr && this->m_pController->DoPreparePrinting(pInfo)) return FALSE;
        return CView::DoPreparePrinting(pInfo);
    }

private:
    static VisitorClass s_class;
};

template <class T>
VisitorClass ViewVisitor<T>::s_class("ViewController", T::GetThisClass(), sizeof(ViewVisitor<T>),
                                     visitorCreator<ViewVisitor<T>>());

}  // namespace tarrow

template <class T>
class ViewController : public tarrow::VisitedController<tarrow::ViewVisitor<T>> {
public:
    typedef tarrow::ViewVisitor<T> VisitorWnd;

    // Adopts the view (made by class name), for the active product.
    ViewController(Observer* observer, VisitorWnd* view)
        : tarrow::VisitedController<VisitorWnd>(brume::activeProductID(), observer, view) {
        if (this->m_pWnd != nullptr) this->m_pWnd->m_pController = this;
    }

    // The view's hooks, asked before T's own operation of the same name; true: handled here.
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) {
        (void)bActivate;
        (void)pActivateView;
        (void)pDeactiveView;
    }
    virtual bool OnPrint(CDC* pDC, CPrintInfo* pInfo) { return unused(pDC, pInfo); }
    virtual bool DoPreparePrinting(CPrintInfo* pInfo) { return unused(nullptr, pInfo); }
    virtual bool OnPreparePrinting(CPrintInfo* pInfo) { return unused(nullptr, pInfo); }
    virtual bool OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) { return unused(pDC, pInfo); }
    virtual bool OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) { return unused(pDC, pInfo); }
    virtual bool OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
        (void)nID;
        (void)nCode;
        (void)pExtra;
        (void)pHandlerInfo;
        return false;
    }

    // The view's window is gone (and the view with it).
    void forgetView(VisitorWnd* view) {
        if (this->m_pWnd == view) this->m_pWnd = nullptr;
        if (this->m_pObserver != nullptr && this->m_pObserver->getTargetWindow() == view)
            this->m_pObserver->setTargetWindow(nullptr);
    }

private:
    static bool unused(CDC*, CPrintInfo*) { return false; }
};
