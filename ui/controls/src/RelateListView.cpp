#include "RelateListView.h"

IMPLEMENT_DYNAMIC(RelateListCtrl, CListCtrl)

RelateListCtrl::RelateListCtrl() = default;
RelateListCtrl::~RelateListCtrl() = default;

IMPLEMENT_DYNCREATE(RelateListView, CView)

BEGIN_MESSAGE_MAP(RelateListView, CView)
    ON_WM_SIZE()
END_MESSAGE_MAP()

RelateListView::RelateListView() = default;
RelateListView::~RelateListView() = default;

void RelateListView::setListCtrl(CWnd* pWnd) {
    m_pListCtrl = pWnd;
    if (m_pListCtrl != nullptr && m_pListCtrl->GetSafeHwnd() != nullptr && GetSafeHwnd() != nullptr) {
        CRect client;
        GetClientRect(&client);
        m_pListCtrl->MoveWindow(0, 0, client.Width(), client.Height());
    }
}

CWnd* RelateListView::getListCtrl() {
    return m_pListCtrl;
}

void RelateListView::OnDraw(CDC* pDC) {
    (void)pDC;
}

void RelateListView::OnSize(UINT nType, int cx, int cy) {
    CView::OnSize(nType, cx, cy);
    if (m_pListCtrl != nullptr && m_pListCtrl->GetSafeHwnd() != nullptr) m_pListCtrl->MoveWindow(0, 0, cx, cy);
}
