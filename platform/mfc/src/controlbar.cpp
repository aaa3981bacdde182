#include <mfc/controlbar.h>

#include <mfc/dockbar.h>
#include <mfc/tooltip.h>
#include <mfc/frame.h>

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CControlBar::OnIdleUpdateCmdUI)
    ON_MESSAGE(WM_SIZEPARENT, &CControlBar::OnSizeParent)
END_MESSAGE_MAP()

CControlBar::CControlBar() = default;

CControlBar::~CControlBar() {
    if (m_pDockBar) m_pDockBar->RemoveControlBar(this);
    delete m_pToolTip;
}

void CControlBar::EnableDocking(DWORD dwDockStyle) {
    m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY;
    if (!m_pDockSite && m_hWnd) m_pDockSite = GetParentFrame();
}

BOOL CControlBar::IsDockBar() const {
    return IsKindOf(RUNTIME_CLASS(CDockBar));
}

CSize CControlBar::CalcDynamicLayout(int, DWORD nMode) {
    return CalcFixedLayout((nMode & LM_STRETCH) != 0, (nMode & LM_HORZ) != 0);
}

void CControlBar::SetBarStyle(DWORD dwStyle) {
    m_dwStyle = dwStyle & CBRS_ALL;
}

BOOL CControlBar::EnableToolTips(BOOL bEnable) {
    BOOL old = m_bToolTips;
    m_bToolTips = bEnable;
    return old;
}

BOOL CControlBar::IsVisible() const {
    return m_hWnd && (GetStyle() & WS_VISIBLE) ? TRUE : FALSE;
}

BOOL CControlBar::CreateBar(LPCTSTR lpszClassName, DWORD dwStyle, DWORD dwCtrlStyle, CWnd* pParentWnd, UINT nID) {
    if (!pParentWnd || !pParentWnd->m_hWnd) return FALSE;
    m_dwStyle = dwStyle & CBRS_ALL;
    DWORD wndStyle = (dwStyle & ~CBRS_ALL) | dwCtrlStyle | WS_CHILD;
    return CreateEx(0, lpszClassName, nullptr, wndStyle, 0, 0, 0, 0, pParentWnd->m_hWnd,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), nullptr);
}

void CControlBar::PostNcDestroy() {
    if (m_bAutoDelete) delete this;
}

LRESULT CControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // a bar whose window goes leaves its dock bar
    if (message == WM_DESTROY && m_pDockBar) m_pDockBar->RemoveControlBar(this);
    if ((message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK) || message == WM_DESTROY)
        FilterToolTipMessage(message, wParam, lParam);
    if (message == WM_COMMAND || message == WM_NOTIFY) {
        LRESULT lResult = 0;
        if (OnWndMsg(message, wParam, lParam, &lResult)) return lResult;
        CWnd* owner = GetOwner();
        return owner && owner->m_hWnd && owner != this ? owner->SendMessage(message, wParam, lParam) : 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM) {
    if (!(GetStyle() & WS_VISIBLE)) return 0;
    CWnd* owner = GetOwner();
    CFrameWnd* target = owner && owner->IsFrameWnd() ? static_cast<CFrameWnd*>(owner) : GetParentFrame();
    if (target) OnUpdateCmdUI(target, static_cast<BOOL>(wParam));
    return 0;
}

CSize CControlBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
    return CSize(bStretch && bHorz ? 32767 : 0, bStretch && !bHorz ? 32767 : 0);
}

LRESULT CControlBar::OnSizeParent(WPARAM, LPARAM lParam) {
    auto* layout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    if (!layout || !(GetStyle() & WS_VISIBLE)) return 0;
    bool horizontal = (m_dwStyle & CBRS_ORIENT_HORZ) != 0;
    CSize size = CalcFixedLayout(layout->bStretch, horizontal);
    CRect room = layout->rect;
    CRect r = room;
    if (m_dwStyle & CBRS_ALIGN_TOP) {
        r.bottom = r.top + size.cy;
        layout->rect.top = r.bottom;
    } else if (m_dwStyle & CBRS_ALIGN_BOTTOM) {
        r.top = r.bottom - size.cy;
        layout->rect.bottom = r.top;
    } else if (m_dwStyle & CBRS_ALIGN_LEFT) {
        r.right = r.left + size.cx;
        layout->rect.left = r.right;
    } else if (m_dwStyle & CBRS_ALIGN_RIGHT) {
        r.left = r.right - size.cx;
        layout->rect.right = r.left;
    } else {
        return 0;
    }
    if (horizontal && size.cx < 32767) r.right = r.left + size.cx;
    if (!horizontal && size.cy < 32767) r.bottom = r.top + size.cy;
    ::SetWindowPos(m_hWnd, nullptr, r.left, r.top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    return 0;
}
