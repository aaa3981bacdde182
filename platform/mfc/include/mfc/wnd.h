// CWnd: the object side of a window. A CWnd is attached to a window handle (m_hWnd) through the
// process's one handle map (permanent entries; FromHandle makes temporary objects for handles
// that have none, freed at idle time). Messages reach the object through AfxWndProc →
// WindowProc → OnWndMsg → the message map; WM_COMMAND and WM_NOTIFY go through OnCommand /
// OnNotify, which first reflect a control's notification back to the control (OnChildNotify)
// and then route it with OnCmdMsg.
#pragma once

#include <mfc/cmdtarget.h>
#include <mfc/cmdui.h>
#include <mfc/cstring.h>
#include <mfc/geometry.h>
#include <win32/types.h>
#include <win32/window.h>

class CDC;
class CFont;
class CFrameWnd;
class CMenu;
struct CCreateContext;
struct HDROP__;
struct TOOLINFOA;

// Reflected notifications: a parent sends a control's WM_COMMAND / WM_NOTIFY back to the control
// as WM_REFLECT_BASE + the message.
#define WM_REFLECT_BASE 0xBC00u
// Sent to every window at idle time; frames and control bars update their commands' state.
#define WM_IDLEUPDATECMDUI 0x0363u
#define WM_SETMESSAGESTRING 0x0362u
#define WM_INITIALUPDATE 0x0364u
#define WM_KICKIDLE 0x036Au
// Sent by RepositionBars to each child: a control bar takes its room from the record's rectangle.
#define WM_SIZEPARENT 0x0361u
struct AFX_SIZEPARENTPARAMS {
    void* hDWP;
    RECT rect;  // what is left of the parent's client area
    SIZE sizeTotal;
    BOOL bStretch;
};

#define ON_CONTROL_REFLECT(wNotifyCode, memberFxn)                                                \
    {RZ_WM_COMMAND + WM_REFLECT_BASE, (UINT)(WORD)(wNotifyCode), 0, 0, AfxSig_cmd, \
     &::rz::afx::cmd_v<memberFxn>},
#define ON_NOTIFY_REFLECT(wNotifyCode, memberFxn)                                                    \
    {RZ_WM_NOTIFY + WM_REFLECT_BASE, (UINT)(WORD)(wNotifyCode), 0, 0, AfxSig_notify, \
     &::rz::afx::notify<memberFxn>},
#define ON_WM_NCDESTROY() {WM_NCDESTROY, 0, 0, 0, AfxSig_msg, &::rz::afx::msg_v<&ThisClass::OnNcDestroy>},

// RunModalLoop's flags.
#define MLF_NOIDLEMSG 0x0001u
#define MLF_NOKICKIDLE 0x0002u
#define MLF_SHOWONIDLE 0x0004u

class CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)
public:
    HWND m_hWnd = nullptr;
    // The procedure that was the window's before this object took it over (DefWindowProc calls it).
    WNDPROC m_pfnSuper = nullptr;
    // The window that receives this one's notifications when it is not the parent (SetOwner).
    HWND m_hWndOwner = nullptr;

    CWnd();
    explicit CWnd(HWND hWnd);
    ~CWnd() override;

    operator HWND() const { return m_hWnd; }
    // Unlike MFC, calling it through a null pointer is not allowed (undefined in C++): check first.
    HWND GetSafeHwnd() const { return m_hWnd; }

    // The handle map.
    static CWnd* PASCAL FromHandle(HWND hWnd);           // a temporary object when none is attached
    static CWnd* PASCAL FromHandlePermanent(HWND hWnd);  // null when none is attached
    static void PASCAL DeleteTempMap();                  // this thread's temporary objects
    BOOL Attach(HWND hWndNew);
    HWND Detach();
    // Takes over a window created elsewhere: its messages go through this object first.
    BOOL SubclassWindow(HWND hWnd);
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    HWND UnsubclassWindow();

    // Creation and destruction. A null class name is the framework's default window class.
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, CCreateContext* pContext = nullptr);
    virtual BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x,
                          int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu,
                          LPVOID lpParam = nullptr);
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr);
    virtual BOOL DestroyWindow();
    // A modal loop on this window as it is (a hidden modeless dialog stays hidden unless
    // MLF_SHOWONIDLE) until EndModalLoop; answers the result given there, -1 when the window went
    // away first, IDCANCEL headless without a test's hook. An exception out of the loop is logged
    // and ends it with -1.
    virtual int RunModalLoop(DWORD dwFlags = 0);
    virtual void EndModalLoop(int nResult);
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual void PreSubclassWindow();
    virtual void PostNcDestroy();

    // Dispatch.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    static BOOL PASCAL WalkPreTranslateTree(HWND hWndStop, MSG* pMsg);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // The tool at a client point for the window's tool tips: its id, and in *pTI (when given) the
    // tool's window, id, rectangle and text (LPSTR_TEXTCALLBACK: asked of the owner; otherwise a
    // buffer from malloc that the caller frees); -1 for none. Here: a child window and its id.
    virtual INT_PTR OnToolHitTest(CPoint point, TOOLINFOA* pTI) const;
    // Tool tips of the window's own: while on, the mouse over the window shows the text of the
    // tool that OnToolHitTest names there in a tip the window keeps. Answers the former setting.
    BOOL EnableToolTips(BOOL bEnable = TRUE);
    // The tip of EnableToolTips, null before the first mouse message with tips on.
    CWnd* GetOwnToolTip() const;
    BOOL ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // The message map's handler of a plain window message (reflected ones at WM_REFLECT_BASE + message).
    BOOL OnMappedMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    BOOL SendChildNotifyLastMsg(LRESULT* pResult = nullptr);
    static BOOL PASCAL ReflectLastMsg(HWND hWndChild, LRESULT* pResult = nullptr);
    static const MSG* PASCAL GetCurrentMessage();
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL bDeep = TRUE,
                                  BOOL bOnlyPerm = FALSE);

    // Lays out the control bars among the children (ids nIDFirst to nIDLast, each by
    // WM_SIZEPARENT) and gives what is left to the child nIDLeftOver; with reposQuery only puts
    // what is left in *lpRectParam.
    enum RepositionFlags { reposDefault = 0, reposQuery = 1, reposExtra = 2, reposNoPosLeftOver = 0x8000 };
    void RepositionBars(UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver, UINT nFlag = reposDefault,
                        LPRECT lpRectParam = nullptr, LPCRECT lpRectClient = nullptr, BOOL bStretch = TRUE);

    // Painting.
    CDC* GetDC();  // a temporary object; give it back with ReleaseDC
    CDC* GetWindowDC();
    int ReleaseDC(CDC* pDC);
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
    void ValidateRect(LPCRECT lpRect);
    BOOL RedrawWindow(LPCRECT lpRectUpdate = nullptr, HRGN hrgnUpdate = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    int ScrollWindowEx(int dx, int dy, LPCRECT lpRectScroll, LPCRECT lpRectClip, HRGN hrgnUpdate, LPRECT lpRectUpdate,
                       UINT flags);
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
    CFont* GetFont() const;

    // Timers, capture.
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer = nullptr);
    BOOL KillTimer(UINT_PTR nIDEvent);
    CWnd* SetCapture();
    static CWnd* PASCAL GetCapture();

    // The tree.
    virtual BOOL IsFrameWnd() const;
    CWnd* GetParent() const;
    // The window set by SetOwner, else the window's owner, else its parent.
    CWnd* GetOwner() const;
    void SetOwner(CWnd* pOwnerWnd);
    CWnd* SetParent(CWnd* pWndNewParent);
    CFrameWnd* GetParentFrame() const;
    CFrameWnd* GetTopLevelFrame() const;
    CWnd* GetTopLevelParent() const;
    BOOL IsChild(const CWnd* pWnd) const;
    CWnd* GetDlgItem(int nID) const;
    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int nID);
    CWnd* GetWindow(UINT nCmd) const;
    // Dialog items by id (any window's children).
    LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void SetDlgItemText(int nID, LPCTSTR lpszString);
    int GetDlgItemText(int nID, CString& rString) const;
    void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE);
    // *lpTrans (when given) says whether the text was a number.
    UINT GetDlgItemInt(int nID, BOOL* lpTrans = nullptr, BOOL bSigned = TRUE) const;
    void CheckDlgButton(int nIDButton, UINT nCheck);
    UINT IsDlgButtonChecked(int nIDButton) const;
    // Checks nIDCheckButton and clears the other buttons from nIDFirstButton to nIDLastButton.
    void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
    // The checked button of the range; 0 when none is.
    int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton);

    // State.
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;
    BOOL IsIconic() const;
    BOOL IsZoomed() const;
    void SetWindowText(LPCTSTR lpszString);
    void GetWindowText(CString& rString) const;
    int GetWindowTextLength() const;
    // The window's big (bBigIcon) or small icon (WM_SETICON / WM_GETICON); answers the former one.
    HICON SetIcon(HICON hIcon, BOOL bBigIcon) {
        return reinterpret_cast<HICON>(
            SendMessage(WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(hIcon)));
    }
    HICON GetIcon(BOOL bBigIcon) const {
        return reinterpret_cast<HICON>(::SendMessage(m_hWnd, WM_GETICON, bBigIcon ? ICON_BIG : ICON_SMALL, 0));
    }
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    CWnd* SetFocus();
    static CWnd* PASCAL GetFocus();
    void UpdateWindow();
    void Invalidate(BOOL bErase = TRUE);
    void DrawMenuBar();
    CMenu* GetMenu() const;  // a temporary object when the menu has none attached
    BOOL SetMenu(CMenu* pMenu);
    int MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption = nullptr, UINT nType = MB_OK);

    // Rectangles and placement.
    void GetWindowRect(LPRECT lpRect) const;
    void GetClientRect(LPRECT lpRect) const;
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    BOOL GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const;
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl);
    void ClientToScreen(LPPOINT lpPoint) const;
    void ScreenToClient(LPPOINT lpPoint) const;
    void ClientToScreen(LPRECT lpRect) const;
    void ScreenToClient(LPRECT lpRect) const;
    // Centres a top-level window over its owner (or pAlternateOwner), kept inside the work area;
    // over the work area when there is no owner or the owner is the desktop.
    void CenterWindow(CWnd* pAlternateOwner = nullptr);

protected:
    int m_nModalLoopResult = -1;
    bool m_bModalLoopRunning = false;
    // EnableToolTips' tip and the tool last shown; null while tips were never on.
    struct OwnTips;
    OwnTips* m_pOwnTips = nullptr;
    void RelayOwnTips(UINT message, WPARAM wParam, LPARAM lParam);

    // The current message's default handling (the previous procedure).
    LRESULT Default();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg void OnNcDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnMouseLeave();
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint pos);
    afx_msg void OnDropFiles(HDROP__* hDropInfo);
    afx_msg void OnCaptureChanged(CWnd* pWnd);

    DECLARE_MESSAGE_MAP()
};

// The window-message handlers' thunks that need CWnd and CPoint.
namespace rz::afx {
template <auto F>
BOOL msg_mouse(CCmdTarget* t, RzAfxCall& c) {
    (self<F>(t)->*F)(static_cast<UINT>(c.wParam), CPoint(c.lParam));
    return TRUE;
}
template <auto F>
BOOL msg_wheel(CCmdTarget* t, RzAfxCall& c) {
    c.lResult = (self<F>(t)->*F)(LOWORD(c.wParam), static_cast<short>(HIWORD(c.wParam)), CPoint(c.lParam));
    return TRUE;
}
template <auto F>
BOOL msg_key(CCmdTarget* t, RzAfxCall& c) {
    (self<F>(t)->*F)(static_cast<UINT>(c.wParam), LOWORD(c.lParam), HIWORD(c.lParam));
    return TRUE;
}
template <auto F>
BOOL msg_wnd(CCmdTarget* t, RzAfxCall& c) {
    (self<F>(t)->*F)(CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam)));
    return TRUE;
}
template <auto F>
BOOL msg_wnd_l(CCmdTarget* t, RzAfxCall& c) {
    (self<F>(t)->*F)(CWnd::FromHandle(reinterpret_cast<HWND>(c.lParam)));
    return TRUE;
}
template <auto F>
BOOL msg_setcursor(CCmdTarget* t, RzAfxCall& c) {
    c.lResult = (self<F>(t)->*F)(CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam)), LOWORD(c.lParam), HIWORD(c.lParam));
    return TRUE;
}
template <auto F>
BOOL msg_contextmenu(CCmdTarget* t, RzAfxCall& c) {
    (self<F>(t)->*F)(CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam)), CPoint(c.lParam));
    return TRUE;
}
template <auto F>
BOOL msg_dropfiles(CCmdTarget* t, RzAfxCall& c) {
    (self<F>(t)->*F)(reinterpret_cast<HDROP__*>(c.wParam));
    return TRUE;
}
template <auto F>
BOOL msg_menuselect(CCmdTarget* t, RzAfxCall& c) {
    (self<F>(t)->*F)(LOWORD(c.wParam), HIWORD(c.wParam), reinterpret_cast<HMENU>(c.lParam));
    return TRUE;
}
}  // namespace rz::afx

#define ON_WM_PAINT() {0x000Fu, 0, 0, 0, AfxSig_msg, &::rz::afx::msg_v<&ThisClass::OnPaint>},
#define ON_WM_MOUSEMOVE() {0x0200u, 0, 0, 0, AfxSig_msg, &::rz::afx::msg_mouse<&ThisClass::OnMouseMove>},
#define ON_WM_LBUTTONDOWN() {0x0201u, 0, 0, 0, AfxSig_msg, &::rz::afx::msg_mouse<&ThisClass::OnLButtonDown>},
#define ON_WM_LBUTTONUP() {0x0202u, 0, 0, 0, AfxSig_msg, &::rz::afx::msg_mouse<&ThisClass::OnLButtonUp>},
#define ON_WM_LBUTTONDBLCLK() {0x0203u, 0, 0, 0, AfxSig_msg, &::rz::afx::msg_mouse<&ThisClass::OnLButtonDblClk>},
#define ON_WM_RBUTTONDOWN() {0x0204u, 0, 0, 0, AfxSig_msg, &::rz::afx::msg_mouse<&ThisClass::OnRButtonDown>},
#define ON_WM_RBUTTONUP() {0x0205u, 0, 0, 0, AfxSig_msg, &::rz::afx::msg_mouse<&ThisClass::OnRButtonUp>},
#define ON_WM_MOUSEWHEEL() {0x020Au, 0, 0, 0, AfxSig_msg, &::rz::afx::msg_wheel<&ThisClass::OnMouseWheel>},
#define ON_WM_MOUSELEAVE() {0x02A3u, 0, 0, 0, AfxSig_msg, &::rz::afx::msg_v<&ThisClass::OnMouseLeave>},
#define ON_WM_KEYDOWN() {0x0100u, 0, 0, 0, AfxSig_msg, &::rz::afx::msg_key<&ThisClass::OnKeyDown>},
#define ON_WM_KEYUP() {0x0101u, 0, 0, 0, AfxSig_msg, &::rz::afx::msg_key<&ThisClass::OnKeyUp>},
#define ON_WM_CHAR() {0x0102u, 0, 0, 0, AfxSig_msg, &::rz::afx::msg_key<&ThisClass::OnChar>},
#define ON_WM_SETFOCUS() {0x0007u, 0, 0, 0, AfxSig_msg, &::rz::afx::msg_wnd<&ThisClass::OnSetFocus>},
#define ON_WM_KILLFOCUS() {0x0008u, 0, 0, 0, AfxSig_msg, &::rz::afx::msg_wnd<&ThisClass::OnKillFocus>},
#define ON_WM_SETCURSOR() {0x0020u, 0, 0, 0, AfxSig_msg, &::rz::afx::msg_setcursor<&ThisClass::OnSetCursor>},
#define ON_WM_CONTEXTMENU() {0x007Bu, 0, 0, 0, AfxSig_msg, &::rz::afx::msg_contextmenu<&ThisClass::OnContextMenu>},
#define ON_WM_DROPFILES() {0x0233u, 0, 0, 0, AfxSig_msg, &::rz::afx::msg_dropfiles<&ThisClass::OnDropFiles>},
#define ON_WM_MENUSELECT() {0x011Fu, 0, 0, 0, AfxSig_msg, &::rz::afx::msg_menuselect<&ThisClass::OnMenuSelect>},
#define ON_WM_CAPTURECHANGED() {0x0215u, 0, 0, 0, AfxSig_msg, &::rz::afx::msg_wnd_l<&ThisClass::OnCaptureChanged>},

// The window procedure of every window that a CWnd has taken over.
LRESULT AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
LRESULT AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
// The main window of the application (null without application or main window).
CWnd* AfxGetMainWnd();
// The framework's default window class name.
LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr, HBRUSH hbrBackground = nullptr,
                            HICON hIcon = nullptr);
