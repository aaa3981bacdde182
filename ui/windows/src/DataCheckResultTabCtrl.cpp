#include "DataCheckResultTabCtrl.h"

#include <win32/tab.h>

#include <algorithm>

IMPLEMENT_DYNCREATE(DataCheckResultTabCtrl, CTabCtrl)

BEGIN_MESSAGE_MAP(DataCheckResultTabCtrl, CTabCtrl)
    ON_WM_SIZE()
    ON_NOTIFY_REFLECT(TCN_SELCHANGE, &DataCheckResultTabCtrl::OnSelChange)
END_MESSAGE_MAP()

DataCheckResultTabCtrl::DataCheckResultTabCtrl() = default;

// The pages are windows of their own; the tab control only forgets them.
DataCheckResultTabCtrl::~DataCheckResultTabCtrl() = default;

void DataCheckResultTabCtrl::addPage(CWnd* page) {
    if (page != nullptr) m_pages.push_back(page);
}

void DataCheckResultTabCtrl::removePage(CWnd* page) {
    m_pages.erase(std::remove(m_pages.begin(), m_pages.end(), page), m_pages.end());
}

int DataCheckResultTabCtrl::findPage(const CWnd* page) const {
    auto at = std::find(m_pages.begin(), m_pages.end(), page);
    return at == m_pages.end() ? -1 : static_cast<int>(at - m_pages.begin());
}

bool DataCheckResultTabCtrl::showPage(int index) {
    if (index < 0 || static_cast<size_t>(index) >= m_pages.size() || GetSafeHwnd() == nullptr) return false;
    try {
        SetCurSel(index);
        CRect area;
        GetClientRect(&area);
        area.top += 20;
        area.left += 5;
        area.right -= 5;
        area.bottom -= 5;
        for (CWnd* page : m_pages) {
            if (page->GetSafeHwnd() != nullptr) page->ShowWindow(SW_HIDE);
        }
        CWnd* shown = m_pages[static_cast<size_t>(index)];
        if (shown->GetSafeHwnd() == nullptr) return false;
        shown->SetWindowPos(nullptr, area.left, area.top, area.Width(), area.Height(), SWP_SHOWWINDOW | SWP_NOZORDER);
        return true;
    } catch (...) {
        return false;
    }
}

void DataCheckResultTabCtrl::OnSize(UINT nType, int cx, int cy) {
    CTabCtrl::OnSize(nType, cx, cy);
    const int selected = GetCurSel();
    if (m_pages.empty() || selected < 0 || static_cast<size_t>(selected) >= m_pages.size()) return;
    CWnd* page = m_pages[static_cast<size_t>(selected)];
    if (page->GetSafeHwnd() == nullptr) return;
    page->MoveWindow(5, 20, cx - 10, cy - 25, TRUE);
}

void DataCheckResultTabCtrl::OnSelChange(NMHDR*, LRESULT* pResult) {
    showPage(GetCurSel());
    if (pResult != nullptr) *pResult = 0;
}
