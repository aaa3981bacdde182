#include "CDlgCmResizePropSheet.h"

IMPLEMENT_DYNAMIC(CDlgCmResizePropSheet, CPropertySheet)

BEGIN_MESSAGE_MAP(CDlgCmResizePropSheet, CPropertySheet)
    ON_WM_SIZE()
    ON_MESSAGE(WM_GETMINMAXINFO, &CDlgCmResizePropSheet::OnGetMinMaxInfo)
    ON_WM_PAINT()
    ON_WM_CREATE()
    ON_MESSAGE(WM_NCHITTEST, &CDlgCmResizePropSheet::OnNcHitTest)
    ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

namespace {

// The divider lines of a wizard's layout.
constexpr int kBottomDivider = 12326;
constexpr int kTopDivider = 12327;

struct StandardControl {
    int id;
    uint32_t flags;
    bool pulledLeft;  // room for the size grip
};

const StandardControl kStandardControls[] = {
    {ID_APPLY_NOW, MoveX | MoveY, true}, {ID_WIZBACK, MoveX | MoveY, true},  {ID_WIZNEXT, MoveX | MoveY, true},
    {ID_WIZFINISH, MoveX | MoveY, true}, {IDOK, MoveX | MoveY, true},        {IDHELP, MoveX | MoveY, true},
    {IDCANCEL, MoveX | MoveY, true},     {AFX_IDC_TAB_CONTROL, SizeX | SizeY, false},
    {kBottomDivider, SizeX | MoveY, false}, {kTopDivider, SizeX | MoveY, false},
};

bool isEmpty(const RECT& r) {
    return r.right <= r.left || r.bottom <= r.top;
}

}  // namespace

CDlgCmResizePropSheet::CDlgCmResizePropSheet(LPCTSTR pszCaption, bool bResizable, CWnd* pParentWnd, UINT iSelectPage,
                                             bool bShowApply)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage),
      m_bInitialized(false),
      m_bResizable(bResizable),
      m_rcInitial{0, 0, 0, 0},
      m_rcPage{0, 0, 0, 0},
      m_rcLast{0, 0, 0, 0} {
    if (!bShowApply) m_psh.dwFlags |= PSH_NOAPPLYNOW;
    m_psh.dwFlags &= ~PSH_HASHELP;
}

CDlgCmResizePropSheet::~CDlgCmResizePropSheet() {
    delete m_pPlacement;
    m_pPlacement = nullptr;
}

void CDlgCmResizePropSheet::setStartPage(int index) {
    m_nStartPage = index;
}

BOOL CDlgCmResizePropSheet::OnInitDialog() {
    CPropertySheet::OnInitDialog();
    const int grip = ::GetSystemMetrics(SM_CXHSCROLL);
    int n = 0;
    for (const StandardControl& s : kStandardControls) {
        CWnd* control = GetDlgItem(s.id);
        if (!control) continue;
        if (s.pulledLeft) {
            CRect r;
            control->GetWindowRect(&r);
            ScreenToClient(&r);
            int shift = grip;
            if (s.id == IDCANCEL && !m_bKeepCancel) shift += 2 * r.Width() + 5;
            control->MoveWindow(r.left - shift, r.top, r.Width(), r.Height());
        }
        m_resizer.addControl(0, n++, control->m_hWnd, s.flags, 1, 1);
    }
    SetActivePage(m_nStartPage);
    if (m_hIcon) {
        SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
        SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
    }
    return TRUE;
}

int CDlgCmResizePropSheet::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    int result = CPropertySheet::OnCreate(lpCreateStruct);
    if (result == -1) return -1;
    if (m_bResizable) {
        if (!(GetStyle() & WS_THICKFRAME)) {
            ModifyStyle(0, WS_THICKFRAME);
            CRect r;
            GetWindowRect(&r);
            SetWindowPos(nullptr, 0, 0, r.Width() + ::GetSystemMetrics(SM_CXFRAME),
                         r.Height() + ::GetSystemMetrics(SM_CYFRAME), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        if (GetStyle() & DS_MODALFRAME) ModifyStyle(DS_MODALFRAME, 0);
        if (GetExStyle() & WS_EX_DLGMODALFRAME) ModifyStyleEx(WS_EX_DLGMODALFRAME, 0);
    }
    m_resizer.resetControls();
    return 0;
}

void CDlgCmResizePropSheet::OnShowWindow(BOOL bShow, UINT nStatus) {
    CPropertySheet::OnShowWindow(bShow, nStatus);
    if (!(bShow || nStatus == SW_PARENTOPENING) || m_bInitialized) return;
    GetWindowRect(&m_rcInitial);
    CPropertyPage* page = GetActivePage();
    if (page && page->m_hWnd) {
        page->GetWindowRect(&m_rcPage);
        ScreenToClient(&m_rcPage);
    }
    if (m_pPlacement) {
        m_rcLast = m_pPlacement->rcNormalPosition;
        delete m_pPlacement;
        m_pPlacement = nullptr;
    }
    // initialised before the move, so that the restored size lays out the controls
    m_bInitialized = true;
    if (isEmpty(m_rcLast))
        m_rcLast = m_rcInitial;
    else
        MoveWindow(&m_rcLast, FALSE);
}

void CDlgCmResizePropSheet::OnSize(UINT nType, int cx, int cy) {
    CPropertySheet::OnSize(nType, cx, cy);
    if (!m_bInitialized || !m_bResizable || nType == SIZE_MINIMIZED) return;
    if (SendMessage(PSM_GETTABCONTROL)) {
        m_resizer.layoutControls(this);
        SetActivePage(GetActiveIndex());
    }
    GetWindowRect(&m_rcLast);
    Invalidate(TRUE);
}

LRESULT CDlgCmResizePropSheet::OnGetMinMaxInfo(WPARAM, LPARAM lParam) {
    auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
    if (isEmpty(m_rcInitial) || !m_bResizable || !info) return Default();
    Default();
    const int width = m_rcInitial.right - m_rcInitial.left, height = m_rcInitial.bottom - m_rcInitial.top;
    info->ptMinTrackSize = POINT{width, height};
    if (m_nFixedSize & FixedWidth) info->ptMaxSize.x = info->ptMaxTrackSize.x = width;
    if (m_nFixedSize & FixedHeight) info->ptMaxSize.y = info->ptMaxTrackSize.y = height;
    return 0;
}

CRect CDlgCmResizePropSheet::gripRect() const {
    CRect client;
    GetClientRect(&client);
    return CRect(client.right - ::GetSystemMetrics(SM_CYVSCROLL), client.bottom - ::GetSystemMetrics(SM_CXHSCROLL),
                 client.right, client.bottom);
}

void CDlgCmResizePropSheet::OnPaint() {
    CPaintDC dc(this);
    if (IsIconic()) {
        SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.m_hDC), 0);
        CRect client;
        GetClientRect(&client);
        int x = (client.Width() - ::GetSystemMetrics(SM_CXICON) + 1) / 2;
        int y = (client.Height() - ::GetSystemMetrics(SM_CYICON) + 1) / 2;
        if (m_hIcon) dc.DrawIcon(x, y, m_hIcon);
        return;
    }
    if (!m_bResizable) return;
    CRect grip = gripRect();
    dc.DrawFrameControl(&grip, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
}

LRESULT CDlgCmResizePropSheet::OnNcHitTest(WPARAM, LPARAM lParam) {
    if (m_bResizable) {
        POINT p{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        ScreenToClient(&p);
        if (gripRect().PtInRect(p)) return HTBOTTOMRIGHT;
    }
    return Default();
}

LRESULT CDlgCmResizePropSheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    UINT id = LOWORD(wParam);
    bool step = message == WM_COMMAND && HIWORD(wParam) == 0 &&
                (id == ID_WIZBACK || id == ID_WIZNEXT || id == ID_WIZFINISH);
    LRESULT result = CPropertySheet::WindowProc(message, wParam, lParam);
    if (!step || !m_hWnd || isEmpty(m_rcInitial)) return result;
    CPropertyPage* page = GetActivePage();
    if (!page || !page->m_hWnd) return result;
    // the page keeps its first place and grows as the sheet has grown since it was first shown
    CRect now;
    GetWindowRect(&now);
    int grownX = now.Width() - (m_rcInitial.right - m_rcInitial.left);
    int grownY = now.Height() - (m_rcInitial.bottom - m_rcInitial.top);
    CRect r(m_rcPage.left, m_rcPage.top, m_rcPage.right + grownX, m_rcPage.bottom + grownY);
    page->MoveWindow(&r, TRUE);
    return result;
}

BOOL CDlgCmResizePropSheet::DestroyWindow() {
    m_bInitialized = false;
    m_rcInitial = RECT{0, 0, 0, 0};
    m_rcPage = RECT{0, 0, 0, 0};
    if (m_hWnd) {
        if (!m_pPlacement) m_pPlacement = new WINDOWPLACEMENT{};
        m_pPlacement->length = sizeof(WINDOWPLACEMENT);
        GetWindowPlacement(m_pPlacement);
        m_rcLast = m_pPlacement->rcNormalPosition;
        m_nStartPage = GetActiveIndex();
    }
    return CPropertySheet::DestroyWindow();
}
