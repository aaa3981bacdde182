/*
 * Wraps the native tool tip control, which shows texts for tools registered with it. A tool is
 * known by a window and an ID together, and fill builds that pair for the methods that add,
 * change, query or remove one. A caller must therefore pass the same window and ID it gave to
 * AddTool. The remaining methods forward one message each for timing, colours, width and display.
 */
#include <mfc/tooltip.h>

#include "controlsend.h"
#include <mfc/winapp.h>

IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

CToolTipCtrl::CToolTipCtrl() = default;

CToolTipCtrl::~CToolTipCtrl() {
    // The tip's window goes together with the C++ object that wraps it.
    DestroyWindow();
}

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle) {
    // The tip is a popup, so the parent acts as its owner and may be null. The size is 0 because
    // the control sizes itself to its text.
    return CWnd::CreateEx(WS_EX_TOPMOST, TOOLTIPS_CLASS, nullptr, WS_POPUP | dwStyle, 0, 0, 0, 0,
                          pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr, nullptr);
}

using rz::afx::send;

// Starts from a cleared structure, so fields the caller doesn't set afterwards are zero. An ID of
// 0 means the whole window is the tool.
void CToolTipCtrl::fill(TOOLINFO& ti, CWnd* pWnd, UINT_PTR nIDTool) const {
    ti = TOOLINFO{};
    ti.cbSize = sizeof ti;
    HWND h = pWnd ? pWnd->GetSafeHwnd() : nullptr;
    if (nIDTool == 0) {
        // the whole window is the tool: it is named by its handle, its parent gets the notes
        ti.uFlags = TTF_IDISHWND;
        ti.hwnd = h ? ::GetParent(h) : nullptr;
        // A window without a parent gets its own notifications.
        if (!ti.hwnd) ti.hwnd = h;
        ti.uId = reinterpret_cast<UINT_PTR>(h);
    } else {
        ti.hwnd = h;
        ti.uId = nIDTool;
    }
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCTSTR lpszText, LPCRECT lpRectTool, UINT_PTR nIDTool) {
    TOOLINFO ti;
    fill(ti, pWnd, nIDTool);
    // Without a rectangle it stays empty; a tool that is a whole window doesn't need one.
    if (lpRectTool) ti.rect = *lpRectTool;
    ti.lpszText = const_cast<LPSTR>(lpszText);
    // The instance matters when lpszText is really a string resource ID, as the overload below
    // passes it.
    ti.hinst = AfxGetResourceHandle();
    return static_cast<BOOL>(send(this, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&ti)));
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool, UINT_PTR nIDTool) {
    return AddTool(pWnd, MAKEINTRESOURCE(nIDText), lpRectTool, nIDTool);
}

void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR nIDTool) {
    TOOLINFO ti;
    fill(ti, pWnd, nIDTool);
    send(this, TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&ti));
}

// The tool is looked up by the same pair, and its rectangle stays as it was.
void CToolTipCtrl::UpdateTipText(LPCTSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool) {
    TOOLINFO ti;
    fill(ti, pWnd, nIDTool);
    ti.lpszText = const_cast<LPSTR>(lpszText);
    ti.hinst = AfxGetResourceHandle();
    send(this, TTM_UPDATETIPTEXT, 0, reinterpret_cast<LPARAM>(&ti));
}

void CToolTipCtrl::UpdateTipText(UINT nIDText, CWnd* pWnd, UINT_PTR nIDTool) {
    UpdateTipText(MAKEINTRESOURCE(nIDText), pWnd, nIDTool);
}

void CToolTipCtrl::SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect) {
    TOOLINFO ti;
    fill(ti, pWnd, nIDTool);
    // A null rectangle is sent as an empty one, not as no change.
    if (lpRect) ti.rect = *lpRect;
    send(this, TTM_NEWTOOLRECT, 0, reinterpret_cast<LPARAM>(&ti));
}

void CToolTipCtrl::GetText(CString& str, CWnd* pWnd, UINT_PTR nIDTool) const {
    TOOLINFO ti;
    fill(ti, pWnd, nIDTool);
    char buffer[1024];
    ti.lpszText = buffer;
    // The buffer size goes in wParam, as TOOLINFO has no field for it.
    send(this, TTM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(&ti));
    str = buffer;
}

BOOL CToolTipCtrl::GetToolInfo(TOOLINFO& ti, CWnd* pWnd, UINT_PTR nIDTool) const {
    // Clears whatever the caller had put in ti, a text buffer included.
    fill(ti, pWnd, nIDTool);
    return static_cast<BOOL>(send(this, TTM_GETTOOLINFO, 0, reinterpret_cast<LPARAM>(&ti)));
}

int CToolTipCtrl::GetToolCount() const {
    return static_cast<int>(send(this, TTM_GETTOOLCOUNT));
}

void CToolTipCtrl::Activate(BOOL bActivate) {
    send(this, TTM_ACTIVATE, static_cast<WPARAM>(bActivate));
}

void CToolTipCtrl::SetDelayTime(UINT nDelay) {
    // One value sets all the delays, and the control derives each from it in proportion.
    send(this, TTM_SETDELAYTIME, TTDT_AUTOMATIC, static_cast<LPARAM>(nDelay));
}

void CToolTipCtrl::SetDelayTime(DWORD dwDuration, int iTime) {
    send(this, TTM_SETDELAYTIME, dwDuration, MAKELPARAM(iTime, 0));
}

int CToolTipCtrl::GetDelayTime(DWORD dwDuration) const {
    return static_cast<int>(send(this, TTM_GETDELAYTIME, dwDuration));
}

int CToolTipCtrl::SetMaxTipWidth(int iWidth) {
    return static_cast<int>(send(this, TTM_SETMAXTIPWIDTH, 0, iWidth));
}

void CToolTipCtrl::SetTipBkColor(COLORREF clr) {
    send(this, TTM_SETTIPBKCOLOR, clr);
}

void CToolTipCtrl::SetTipTextColor(COLORREF clr) {
    send(this, TTM_SETTIPTEXTCOLOR, clr);
}

// A tip that doesn't subclass its tools sees the mouse only through messages passed on here.
void CToolTipCtrl::RelayEvent(LPMSG lpMsg) {
    send(this, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(lpMsg));
}

void CToolTipCtrl::Pop() {
    send(this, TTM_POP);
}

void CToolTipCtrl::Popup() {
    send(this, TTM_POPUP);
}

void CToolTipCtrl::Update() {
    send(this, TTM_UPDATE);
}
