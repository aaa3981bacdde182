#include "DataCheckResultView.h"

#include "DataCheckResultTabCtrl.h"

// the message map is each edition's own (DataCheckResultViewMessages.cpp)
IMPLEMENT_DYNCREATE(DataCheckResultView, CView)

DataCheckResultView::DataCheckResultView() = default;
DataCheckResultView::~DataCheckResultView() = default;

void DataCheckResultView::setTabCtrl(DataCheckResultTabCtrl* tab) { m_pTab = tab; }

DataCheckResultTabCtrl* DataCheckResultView::getTabCtrl() { return m_pTab; }

void DataCheckResultView::OnInitialUpdate() { CView::OnInitialUpdate(); }

void DataCheckResultView::OnDraw(CDC*) {
    // the tab control covers the whole view
}

void DataCheckResultView::OnSize(UINT nType, int cx, int cy) {
    CView::OnSize(nType, cx, cy);
    if (m_pTab != nullptr && m_pTab->GetSafeHwnd() != nullptr) m_pTab->MoveWindow(0, 0, cx, cy, TRUE);
}
