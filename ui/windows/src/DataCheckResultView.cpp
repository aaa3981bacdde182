#include "DataCheckResultView.h"

#include "DataCheckResultTabCtrl.h"

#include <tarrow/Edition.h>

IMPLEMENT_DYNCREATE(DataCheckResultView, CView)

BEGIN_MESSAGE_MAP(DataCheckResultView, CView)
    ON_WM_SIZE()
#if TARROW_CLIENT_EDITION
    // the client prints the check results through the view's standard printing
    ON_COMMAND(ID_FILE_PRINT, &CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, &CView::OnFilePrintPreview)
#endif
END_MESSAGE_MAP()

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
