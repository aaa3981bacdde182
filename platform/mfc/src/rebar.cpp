#include <mfc/frame.h>
#include <mfc/rebar.h>
#include <mfc/toolbar.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(CReBarCtrl, CWnd)
IMPLEMENT_DYNAMIC(CReBar, CControlBar)

CReBarCtrl::CReBarCtrl() = default;
CReBarCtrl::~CReBarCtrl() = default;

BOOL CReBarCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("ReBarWindow32", nullptr, dwStyle, rect, pParentWnd, nID);
}

UINT CReBarCtrl::GetBandCount() const {
    return static_cast<UINT>(::SendMessage(m_hWnd, RB_GETBANDCOUNT, 0, 0));
}
UINT CReBarCtrl::GetRowCount() const {
    return static_cast<UINT>(::SendMessage(m_hWnd, RB_GETROWCOUNT, 0, 0));
}
BOOL CReBarCtrl::GetBandInfo(UINT uBand, REBARBANDINFO* prbbi) const {
    return static_cast<BOOL>(::SendMessage(m_hWnd, RB_GETBANDINFO, uBand, reinterpret_cast<LPARAM>(prbbi)));
}
BOOL CReBarCtrl::SetBandInfo(UINT uBand, REBARBANDINFO* prbbi) {
    return static_cast<BOOL>(::SendMessage(m_hWnd, RB_SETBANDINFO, uBand, reinterpret_cast<LPARAM>(prbbi)));
}
BOOL CReBarCtrl::InsertBand(UINT uIndex, REBARBANDINFO* prbbi) {
    WPARAM index = uIndex == static_cast<UINT>(-1) ? static_cast<WPARAM>(-1) : uIndex;
    return static_cast<BOOL>(::SendMessage(m_hWnd, RB_INSERTBAND, index, reinterpret_cast<LPARAM>(prbbi)));
}
BOOL CReBarCtrl::DeleteBand(UINT uBand) {
    return static_cast<BOOL>(::SendMessage(m_hWnd, RB_DELETEBAND, uBand, 0));
}
void CReBarCtrl::MaximizeBand(UINT uBand) {
    ::SendMessage(m_hWnd, RB_MAXIMIZEBAND, uBand, 0);
}
void CReBarCtrl::MinimizeBand(UINT uBand) {
    ::SendMessage(m_hWnd, RB_MINIMIZEBAND, uBand, 0);
}
int CReBarCtrl::IDToIndex(UINT uBandID) const {
    return static_cast<int>(::SendMessage(m_hWnd, RB_IDTOINDEX, uBandID, 0));
}

CReBar::CReBar() = default;
CReBar::~CReBar() = default;

BOOL CReBar::Create(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, UINT nID) {
    return CreateBar("ReBarWindow32", dwStyle, dwCtrlStyle, pParentWnd, nID);
}

CReBarCtrl& CReBar::GetReBarCtrl() const {
    m_ctrl.m_hWnd = m_hWnd;  // a view of the same window, never in the handle map
    return m_ctrl;
}

BOOL CReBar::addBar(CWnd* pBar, REBARBANDINFO& info) {
    if (!pBar || !pBar->m_hWnd) return FALSE;
    SIZE size{0, 0};
    if (auto* toolBar = dynamic_cast<CToolBar*>(pBar)) {
        // a tool bar's minimum is its row of buttons
        for (int i = 0, n = toolBar->GetCount(); i < n; ++i) {
            RECT r;
            toolBar->GetItemRect(i, &r);
            size.cx = std::max<LONG>(size.cx, r.right);
            size.cy = std::max<LONG>(size.cy, r.bottom);
        }
    } else {
        RECT r;
        pBar->GetWindowRect(&r);
        size = SIZE{r.right - r.left, r.bottom - r.top};
    }
    info.cbSize = sizeof info;
    info.fMask |= RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_ID | RBBIM_STYLE;
    info.hwndChild = pBar->m_hWnd;
    info.cxMinChild = static_cast<UINT>(size.cx);
    info.cyMinChild = static_cast<UINT>(size.cy);
    info.wID = static_cast<UINT>(pBar->GetDlgCtrlID());
    if (!GetReBarCtrl().InsertBand(static_cast<UINT>(-1), &info)) return FALSE;
    if (CFrameWnd* frame = GetParentFrame()) frame->RecalcLayout();
    return TRUE;
}

BOOL CReBar::AddBar(CWnd* pBar, LPCTSTR pszText, CBitmap*, DWORD dwStyle) {
    REBARBANDINFO info{};
    info.fStyle = dwStyle;
    if (pszText) {
        info.fMask |= RBBIM_TEXT;
        info.lpText = const_cast<LPSTR>(pszText);
    }
    return addBar(pBar, info);
}

BOOL CReBar::AddBar(CWnd* pBar, COLORREF clrFore, COLORREF clrBack, LPCTSTR pszText, DWORD dwStyle) {
    REBARBANDINFO info{};
    info.fStyle = dwStyle;
    info.fMask |= RBBIM_COLORS;
    info.clrFore = clrFore;
    info.clrBack = clrBack;
    if (pszText) {
        info.fMask |= RBBIM_TEXT;
        info.lpText = const_cast<LPSTR>(pszText);
    }
    return addBar(pBar, info);
}

void CReBar::OnUpdateCmdUI(CFrameWnd*, BOOL) {}

CSize CReBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
    int height = static_cast<int>(::SendMessage(m_hWnd, RB_GETBARHEIGHT, 0, 0));
    return CSize(bStretch && bHorz ? 32767 : 0, height);
}

BOOL CReBar::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_NOTIFY && lParam && reinterpret_cast<NMHDR*>(lParam)->code == RBN_HEIGHTCHANGE) {
        if (CFrameWnd* frame = GetParentFrame()) frame->RecalcLayout();
        return TRUE;
    }
    return CControlBar::OnChildNotify(message, wParam, lParam, pResult);
}
