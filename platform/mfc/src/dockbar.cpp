#include <mfc/dockbar.h>

#include <mfc/frame.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(CDockBar, CControlBar)

BEGIN_MESSAGE_MAP(CDockBar, CControlBar)
    ON_MESSAGE(WM_SIZEPARENT, &CDockBar::OnSizeParent)
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CDockBar::CDockBar() = default;

CDockBar::~CDockBar() {
    releaseAll();
}

BOOL CDockBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    return CreateBar(AfxRegisterWndClass(0), dwStyle, WS_CLIPSIBLINGS | WS_CLIPCHILDREN, pParentWnd, nID);
}

void CDockBar::DockControlBar(CControlBar* pBar) {
    if (!pBar || pBar == this) return;
    if (std::find(m_arrBars.begin(), m_arrBars.end(), pBar) == m_arrBars.end()) m_arrBars.push_back(pBar);
    pBar->m_pDockBar = this;
    // the bar takes the side's alignment, so that it measures itself for this side
    pBar->m_dwStyle = (pBar->m_dwStyle & ~CBRS_ALIGN_ANY) | (m_dwStyle & CBRS_ALIGN_ANY);
    if (pBar->m_hWnd && m_hWnd && ::GetParent(pBar->m_hWnd) != m_hWnd) pBar->SetParent(this);
}

BOOL CDockBar::RemoveControlBar(CControlBar* pBar) {
    auto it = std::find(m_arrBars.begin(), m_arrBars.end(), pBar);
    if (it == m_arrBars.end()) return FALSE;
    m_arrBars.erase(it);
    pBar->m_pDockBar = nullptr;
    return TRUE;
}

CControlBar* CDockBar::GetDockedBar(int index) const {
    return index >= 0 && index < GetDockedCount() ? m_arrBars[static_cast<size_t>(index)] : nullptr;
}

void CDockBar::releaseAll() {
    for (CControlBar* bar : m_arrBars) bar->m_pDockBar = nullptr;
    m_arrBars.clear();
}

CSize CDockBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
    // the bars lie side by side across the dock bar: their thicknesses add up
    CSize size(0, 0);
    for (CControlBar* bar : m_arrBars) {
        if (!bar->IsVisible()) continue;
        CSize one = bar->CalcFixedLayout(FALSE, bHorz);
        if (bHorz) {
            size.cy += one.cy;
            size.cx = std::max(size.cx, one.cx);
        } else {
            size.cx += one.cx;
            size.cy = std::max(size.cy, one.cy);
        }
    }
    if (bStretch) {
        if (bHorz)
            size.cx = 32767;
        else
            size.cy = 32767;
    }
    return size;
}

void CDockBar::layoutBars() {
    if (!m_hWnd) return;
    CRect client;
    GetClientRect(&client);
    bool horz = horizontal();
    int offset = 0;
    for (CControlBar* bar : m_arrBars) {
        if (!bar->IsVisible()) continue;
        CSize one = bar->CalcFixedLayout(FALSE, horz);
        if (horz) {
            ::SetWindowPos(bar->m_hWnd, nullptr, 0, offset, client.Width(), one.cy, SWP_NOZORDER | SWP_NOACTIVATE);
            offset += one.cy;
        } else {
            ::SetWindowPos(bar->m_hWnd, nullptr, offset, 0, one.cx, client.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
            offset += one.cx;
        }
    }
}

LRESULT CDockBar::OnSizeParent(WPARAM wParam, LPARAM lParam) {
    LRESULT result = CControlBar::OnSizeParent(wParam, lParam);
    layoutBars();
    return result;
}

void CDockBar::OnSize(UINT nType, int cx, int cy) {
    CControlBar::OnSize(nType, cx, cy);
    layoutBars();
}

void CDockBar::OnDestroy() {
    releaseAll();
    CControlBar::OnDestroy();
}
