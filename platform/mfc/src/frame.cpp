#include <mfc/controlbar.h>
#include <mfc/dockbar.h>
#include <mfc/frame.h>
#include <mfc/printpreview.h>
#include <mfc/view.h>
#include <mfc/winapp.h>
#include <win32/resource.h>
#include <win32/tooltip.h>
#include <win32/wingdi.h>

#include "wndcreate.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)
IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)
IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)
IMPLEMENT_DYNCREATE(CFrameWndEx, CFrameWnd)
IMPLEMENT_DYNCREATE(CMDIFrameWndEx, CMDIFrameWnd)

const RECT CFrameWnd::rectDefault = {CW_USEDEFAULT, CW_USEDEFAULT, 0, 0};

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_MENUSELECT()
    ON_WM_INITMENUPOPUP()
    ON_MESSAGE(WM_SETMESSAGESTRING, &CFrameWnd::OnSetMessageString)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CFrameWnd::OnIdleUpdateCmdUI)
    ON_NOTIFY_RANGE(TTN_GETDISPINFO, 0, 0xFFFF, &CFrameWnd::OnToolTipText)
END_MESSAGE_MAP()

namespace {
CString loadResourceString(UINT id) {
    HINSTANCE inst = AfxGetResourceHandle();
    char buf[1024];
    int n = LoadString(inst, id, buf, sizeof buf);
    return n > 0 ? CString(buf) : CString();
}

// A rectDefault position becomes the system's default one.
void defaultRect(const RECT& rect, int& x, int& y, int& cx, int& cy) {
    if (rect.left == CW_USEDEFAULT) {
        x = y = cx = cy = CW_USEDEFAULT;
    } else {
        x = rect.left;
        y = rect.top;
        cx = rect.right - rect.left;
        cy = rect.bottom - rect.top;
    }
}
}  // namespace

CFrameWnd::CFrameWnd() = default;
CFrameWnd::~CFrameWnd() = default;

BOOL CFrameWnd::IsFrameWnd() const {
    return TRUE;
}

BOOL CFrameWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, LPCTSTR lpszMenuName, DWORD dwExStyle, CCreateContext* pContext) {
    // A frame whose resource has no menu is made without one (MFC would refuse to create it).
    HMENU hMenu = lpszMenuName ? ::LoadMenu(AfxGetResourceHandle(), lpszMenuName) : nullptr;
    m_strTitle = lpszWindowName ? lpszWindowName : "";
    int x, y, cx, cy;
    defaultRect(rect, x, y, cx, cy);
    BOOL ok = CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, x, y, cx, cy,
                       pParentWnd ? pParentWnd->m_hWnd : nullptr, hMenu, pContext);
    if (!ok && hMenu && ::IsMenu(hMenu)) ::DestroyMenu(hMenu);
    return ok;
}

// The frame resource's icon and accelerators, when it has them.
static void loadFrameResources(CFrameWnd& frame, UINT nIDResource) {
    HINSTANCE inst = AfxGetResourceHandle();
    frame.m_hAccelTable = ::LoadAccelerators(inst, MAKEINTRESOURCE(nIDResource));
    if (HICON icon = ::LoadIcon(inst, MAKEINTRESOURCE(nIDResource))) {
        frame.SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
        frame.SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    }
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
    m_nIDHelp = nIDResource;
    CString title = loadResourceString(nIDResource);
    int nl = title.Find('\n');
    if (nl >= 0) title = title.Left(nl);
    if (!Create(nullptr, title, dwDefaultStyle, rectDefault, pParentWnd, MAKEINTRESOURCE(nIDResource), 0, pContext))
        return FALSE;
    loadFrameResources(*this, nIDResource);
    return TRUE;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
    if (!cs.lpszClass) cs.lpszClass = rz::afx::defaultWindowClass();
    return TRUE;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) {
    // a context that names a view class gets that view as the frame's pane
    if (pContext && pContext->m_pNewViewClass) return CreateView(pContext, AFX_IDW_PANE_FIRST) != nullptr;
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID) {
    if (!pContext || !pContext->m_pNewViewClass) return nullptr;
    CObject* made = pContext->m_pNewViewClass->CreateObject();
    auto* view = dynamic_cast<CWnd*>(made);
    if (!view) {
        delete made;
        return nullptr;
    }
    // a view deletes itself when its creation fails (PostNcDestroy), other windows do not
    const bool deletesItself = view->IsKindOf(RUNTIME_CLASS(CView)) != FALSE;
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 0, 0), this, nID, pContext)) {
        if (!deletesItself) delete view;
        return nullptr;
    }
    return view;
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify) {
    CView* old = m_pViewActive;
    if (old == pViewNew) return;
    m_pViewActive = pViewNew;
    if (!bNotify) return;
    if (old) old->OnActivateView(FALSE, pViewNew, old);
    if (pViewNew) pViewNew->OnActivateView(TRUE, pViewNew, old);
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs) {
    if (CWnd::OnCreate(lpcs) == -1) return -1;
    auto* ctx = static_cast<CCreateContext*>(lpcs ? lpcs->lpCreateParams : nullptr);
    if (!OnCreateClient(lpcs, ctx)) return -1;
    RecalcLayout();
    return 0;
}

void CFrameWnd::OnClose() {
    // with a print preview open, Close closes the preview
    if (m_lpfnCloseProc != nullptr) {
        m_lpfnCloseProc(this);
        return;
    }
    DestroyWindow();
}

void CFrameWnd::OnInitMenuPopup(CMenu* pMenu, UINT, BOOL bSysMenu) {
    if (bSysMenu || !pMenu) return;
    CCmdUI state;
    state.m_pMenu = pMenu;
    // the menu bar's entry that opens this pop-up, if it is one
    if (HMENU bar = ::GetMenu(m_hWnd)) {
        int n = ::GetMenuItemCount(bar);
        for (int i = 0; i < n; ++i) {
            if (::GetSubMenu(bar, i) == pMenu->m_hMenu) {
                state.m_pParentMenu = CMenu::FromHandle(bar);
                break;
            }
        }
    }
    state.m_nIndexMax = pMenu->GetMenuItemCount();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; state.m_nIndex++) {
        state.m_nID = pMenu->GetMenuItemID(static_cast<int>(state.m_nIndex));
        if (state.m_nID == 0) continue;  // a separator
        if (state.m_nID == static_cast<UINT>(-1)) {
            // a sub-menu: its first item's command speaks for it, and it is never disabled for
            // want of a handler
            state.m_pSubMenu = pMenu->GetSubMenu(static_cast<int>(state.m_nIndex));
            if (!state.m_pSubMenu || (state.m_nID = state.m_pSubMenu->GetMenuItemID(0)) == 0 ||
                state.m_nID == static_cast<UINT>(-1))
                continue;
            state.DoUpdate(this, FALSE);
        } else {
            state.m_pSubMenu = nullptr;
            state.DoUpdate(this, m_bAutoMenuEnable && state.m_nID < 0xF000);
        }
        // an update handler may have removed or added items
        UINT nCount = pMenu->GetMenuItemCount();
        if (nCount < state.m_nIndexMax) {
            state.m_nIndex -= (state.m_nIndexMax - nCount);
            while (state.m_nIndex < nCount && pMenu->GetMenuItemID(static_cast<int>(state.m_nIndex)) == state.m_nID)
                state.m_nIndex++;
        }
        state.m_nIndexMax = nCount;
    }
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay) {
    if (!pBar || !pBar->m_hWnd) return;
    pBar->ShowWindow(bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
    if (bDelay)
        DelayRecalcLayout();
    else
        RecalcLayout();
}

namespace {
// The dock bars in the order DockControlBar tries them.
const struct {
    UINT id;
    DWORD style;
} kDockBars[] = {
    {AFX_IDW_DOCKBAR_TOP, CBRS_TOP},
    {AFX_IDW_DOCKBAR_BOTTOM, CBRS_BOTTOM},
    {AFX_IDW_DOCKBAR_LEFT, CBRS_LEFT},
    {AFX_IDW_DOCKBAR_RIGHT, CBRS_RIGHT},
};
}  // namespace

void CFrameWnd::EnableDocking(DWORD dwDockStyle) {
    if (!m_hWnd) return;
    for (const auto& side : kDockBars) {
        if (!(dwDockStyle & side.style & CBRS_ALIGN_ANY) || GetControlBar(side.id)) continue;
        auto* dock = new CDockBar;
        dock->m_bAutoDelete = TRUE;  // goes with its window
        if (!dock->Create(this, WS_CHILD | WS_VISIBLE | side.style, side.id)) delete dock;
    }
}

CControlBar* CFrameWnd::GetControlBar(UINT nID) {
    if (!m_hWnd) return nullptr;
    for (HWND h = ::GetWindow(m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        if (static_cast<UINT>(::GetDlgCtrlID(h)) != nID) continue;
        return dynamic_cast<CControlBar*>(FromHandlePermanent(h));
    }
    return nullptr;
}

void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT) {
    if (!pBar || !pBar->m_hWnd) return;
    CDockBar* target = nullptr;
    for (const auto& side : kDockBars) {
        if (nDockBarID != 0 && side.id != nDockBarID) continue;
        if (!(pBar->m_dwDockStyle & side.style & CBRS_ALIGN_ANY)) continue;
        target = dynamic_cast<CDockBar*>(GetControlBar(side.id));
        if (target) break;
    }
    if (!target) return;
    if (pBar->m_pDockBar && pBar->m_pDockBar != target) pBar->m_pDockBar->RemoveControlBar(pBar);
    pBar->m_pDockSite = this;
    target->DockControlBar(pBar);
    RecalcLayout();
}

void CFrameWnd::OnDestroy() {
    // a preview over a frame that is going ends without a word: its view and the application's
    // controllers are going too
    if (CPrintPreviewWnd* preview = CPrintPreviewWnd::FromFrame(this)) preview->Dismiss();
    CWnd::OnDestroy();
}

void CFrameWnd::PostNcDestroy() {
    delete this;
}

CFrameWnd* CFrameWnd::GetActiveFrame() {
    return this;
}

void CFrameWnd::RecalcLayout(BOOL) {
    if (m_bInRecalcLayout || !m_hWnd) return;
    m_bInRecalcLayout = TRUE;
    // an open print preview takes the room of the pane it covers
    const bool preview = ::GetDlgItem(m_hWnd, AFX_IDW_PREVIEW_PANE) != nullptr;
    RepositionBars(0, 0xFFFF, preview ? AFX_IDW_PREVIEW_PANE : AFX_IDW_PANE_FIRST);
    m_bInRecalcLayout = FALSE;
    m_nIdleFlags &= ~static_cast<UINT>(idleLayout);
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED) RecalcLayout();
}

void CFrameWnd::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU) {
    if (nFlags == 0xFFFF) {
        // the menu closed
        m_nIDTracking = AFX_IDS_IDLEMESSAGE;
        SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
        return;
    }
    UINT prompt = (nFlags & (MF_POPUP | MF_SEPARATOR)) || nItemID >= 0xF000 ? 0 : nItemID;
    if (prompt == m_nIDTracking) return;
    SendMessage(WM_SETMESSAGESTRING, prompt ? prompt : AFX_IDS_IDLEMESSAGE);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg) {
    if (CWnd::PreTranslateMessage(pMsg)) return TRUE;
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && m_hAccelTable)
        return ::TranslateAccelerator(m_hWnd, m_hAccelTable, pMsg) ? TRUE : FALSE;
    return FALSE;
}

void CFrameWnd::DelayRecalcLayout(BOOL) {
    m_nIdleFlags |= idleLayout;
}

void CFrameWnd::ActivateFrame(int nCmdShow) {
    ShowWindow(nCmdShow == -1 ? SW_SHOW : nCmdShow);
}

void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const {
    CString s = loadResourceString(nID);
    int nl = s.Find('\n');
    rMessage = nl >= 0 ? s.Left(nl) : s;
}

CWnd* CFrameWnd::GetMessageBar() {
    return GetDlgItem(AFX_IDW_STATUS_BAR);
}

void CFrameWnd::SetMessageText(LPCTSTR lpszText) {
    SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(lpszText));
}

LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam) {
    UINT nIDLast = m_nIDLastMessage;
    if (CWnd* bar = GetMessageBar()) {
        if (lParam) {
            bar->SetWindowText(reinterpret_cast<LPCTSTR>(lParam));
        } else if (wParam) {
            CString msg;
            GetMessageString(static_cast<UINT>(wParam), msg);
            bar->SetWindowText(msg);
        } else {
            bar->SetWindowText("");
        }
    }
    m_nIDLastMessage = static_cast<UINT>(wParam);
    m_nIDTracking = static_cast<UINT>(wParam);
    return nIDLast;
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM) {
    if (m_nIdleFlags & idleLayout) RecalcLayout(m_nIdleFlags & idleNotify);
    m_nIdleFlags = 0;
    return 0;
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (m_pViewActive && m_pViewActive->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    // the frame itself, then the application
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// MDI frame.

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
    ON_COMMAND_EX_RANGE(ID_WINDOW_ARRANGE, ID_WINDOW_TILE_VERT, &CMDIFrameWnd::OnMDIWindowCmd)
    ON_UPDATE_COMMAND_UI_RANGE(ID_WINDOW_ARRANGE, ID_WINDOW_TILE_VERT, &CMDIFrameWnd::OnUpdateMDIWindowCmd)
END_MESSAGE_MAP()

CMDIFrameWnd::CMDIFrameWnd() = default;
CMDIFrameWnd::~CMDIFrameWnd() = default;

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext*) {
    return CreateClient(lpcs, nullptr);
}

BOOL CMDIFrameWnd::CreateClient(LPCREATESTRUCT, HMENU) {
    RECT rc;
    GetClientRect(&rc);
    m_hWndMDIClient = ::CreateWindowEx(0, "MDIClient", nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                                       rc.right, rc.bottom, m_hWnd,
                                       reinterpret_cast<HMENU>(static_cast<UINT_PTR>(AFX_IDW_PANE_FIRST)), nullptr,
                                       nullptr);
    return m_hWndMDIClient != nullptr;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const {
    BOOL maximized = FALSE;
    HWND active = m_hWndMDIClient ? reinterpret_cast<HWND>(::SendMessage(m_hWndMDIClient, WM_MDIGETACTIVE, 0,
                                                                          reinterpret_cast<LPARAM>(&maximized)))
                                  : nullptr;
    CWnd* p = active ? FromHandlePermanent(active) : nullptr;
    if (pbMaximized) *pbMaximized = p && maximized;
    return dynamic_cast<CMDIChildWnd*>(p);
}

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate) {
    if (m_hWndMDIClient)
        ::SendMessage(m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(pWndActivate ? pWndActivate->m_hWnd : nullptr), 0);
}

BOOL CMDIFrameWnd::OnMDIWindowCmd(UINT nID) {
    if (!m_hWndMDIClient) return FALSE;
    switch (nID) {
    case ID_WINDOW_CASCADE: ::SendMessage(m_hWndMDIClient, WM_MDICASCADE, 0, 0); return TRUE;
    case ID_WINDOW_TILE_HORZ: ::SendMessage(m_hWndMDIClient, WM_MDITILE, MDITILE_HORIZONTAL, 0); return TRUE;
    case ID_WINDOW_TILE_VERT: ::SendMessage(m_hWndMDIClient, WM_MDITILE, MDITILE_VERTICAL, 0); return TRUE;
    case ID_WINDOW_ARRANGE: ::SendMessage(m_hWndMDIClient, WM_MDIICONARRANGE, 0, 0); return TRUE;
    default: return FALSE;
    }
}

void CMDIFrameWnd::OnUpdateMDIWindowCmd(CCmdUI* pCmdUI) {
    pCmdUI->Enable(MDIGetActive() != nullptr);
}

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* pMsg) {
    // the active child's accelerators first
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) {
        if (CMDIChildWnd* child = MDIGetActive()) {
            if (child->m_hAccelTable && ::TranslateAccelerator(m_hWnd, child->m_hAccelTable, pMsg)) return TRUE;
        }
        if (::TranslateMDISysAccel(m_hWndMDIClient, pMsg)) return TRUE;
    }
    return CFrameWnd::PreTranslateMessage(pMsg);
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame() {
    CMDIChildWnd* child = MDIGetActive();
    return child ? static_cast<CFrameWnd*>(child) : this;
}

CMDIChildWnd* CMDIFrameWnd::CreateNewChild(CRuntimeClass* pClass, UINT nResource, HMENU, HANDLE) {
    CObject* obj = pClass ? pClass->CreateObject() : nullptr;
    if (!obj) return nullptr;
    if (!obj->IsKindOf(RUNTIME_CLASS(CMDIChildWnd))) {
        delete obj;
        return nullptr;
    }
    auto* child = static_cast<CMDIChildWnd*>(obj);
    if (!child->LoadFrame(nResource, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, this, nullptr))
        return nullptr;  // a failed creation has deleted the frame (PostNcDestroy)
    return child;
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    // the active child frame first, then this frame as any frame
    if (CMDIChildWnd* child = MDIGetActive()) {
        if (child->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    }
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CMDIFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    // the active child sees the command message first
    if (CMDIChildWnd* child = MDIGetActive()) {
        if (AfxCallWndProc(child, child->m_hWnd, WM_COMMAND, wParam, lParam) != 0) return TRUE;
    }
    return CFrameWnd::OnCommand(wParam, lParam);
}

// MDI child frame.

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

CMDIChildWnd::CMDIChildWnd() = default;
CMDIChildWnd::~CMDIChildWnd() = default;

BOOL CMDIChildWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                          CMDIFrameWnd* pParentWnd, CCreateContext* pContext) {
    if (!pParentWnd) pParentWnd = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    if (!pParentWnd || !pParentWnd->m_hWndMDIClient) {
        PostNcDestroy();
        return FALSE;
    }
    m_pMDIFrame = pParentWnd;
    m_strTitle = lpszWindowName ? lpszWindowName : "";
    int x, y, cx, cy;
    if (rect.left == CW_USEDEFAULT) {
        RECT rc;
        ::GetClientRect(pParentWnd->m_hWndMDIClient, &rc);
        x = y = 0;
        cx = rc.right;
        cy = rc.bottom;
    } else {
        x = rect.left;
        y = rect.top;
        cx = rect.right - rect.left;
        cy = rect.bottom - rect.top;
    }
    // a child's own class erases in the window colour, so that what sizing uncovers is drawn anew;
    // the erase leaves its views alone
    static const bool registered = [] {
        WNDCLASS wc{};
        wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = &::DefWindowProc;
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
        wc.lpszClassName = "AfxMDIChild";
        ::RegisterClass(&wc);
        return true;
    }();
    (void)registered;
    if (!lpszClassName) {
        lpszClassName = "AfxMDIChild";
        dwStyle |= WS_CLIPCHILDREN;
    }
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, x, y, cx, cy, pParentWnd->m_hWndMDIClient,
                    nullptr, pContext);
}

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
    m_nIDHelp = nIDResource;
    CString title = loadResourceString(nIDResource);
    int nl = title.Find('\n');
    if (nl >= 0) title = title.Left(nl);
    if (!Create(nullptr, title, dwDefaultStyle, rectDefault, dynamic_cast<CMDIFrameWnd*>(pParentWnd), pContext))
        return FALSE;
    loadFrameResources(*this, nIDResource);
    return TRUE;
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const {
    return m_pMDIFrame;
}

int CMDIChildWnd::OnCreate(LPCREATESTRUCT lpcs) {
    if (CFrameWnd::OnCreate(lpcs) == -1) return -1;
    MDIActivate();
    return 0;
}

void CMDIChildWnd::MDIActivate() {
    if (m_pMDIFrame) m_pMDIFrame->MDIActivate(this);
}

void CMDIChildWnd::MDIDestroy() {
    DestroyWindow();
}
