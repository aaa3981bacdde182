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
#include <win32/types.h>
#include <win32/window.h>

class CFrameWnd;
class CMenu;
struct CCreateContext;

// Reflected notifications: a parent sends a control's WM_COMMAND / WM_NOTIFY back to the control
// as WM_REFLECT_BASE + the message.
#define WM_REFLECT_BASE 0xBC00u
// Sent to every window at idle time; frames and control bars update their commands' state.
#define WM_IDLEUPDATECMDUI 0x0363u
#define WM_SETMESSAGESTRING 0x0362u
#define WM_INITIALUPDATE 0x0364u
#define WM_KICKIDLE 0x036Au

#define ON_CONTROL_REFLECT(wNotifyCode, memberFxn)                                                \
    {RZ_WM_COMMAND + WM_REFLECT_BASE, (UINT)(WORD)(wNotifyCode), 0, 0, AfxSig_cmd, \
     &::rz::afx::cmd_v<memberFxn>},
#define ON_NOTIFY_REFLECT(wNotifyCode, memberFxn)                                                    \
    {RZ_WM_NOTIFY + WM_REFLECT_BASE, (UINT)(WORD)(wNotifyCode), 0, 0, AfxSig_notify, \
     &::rz::afx::notify<memberFxn>},
#define ON_WM_NCDESTROY() {WM_NCDESTROY, 0, 0, 0, AfxSig_msg, &::rz::afx::msg_v<&ThisClass::OnNcDestroy>},

class CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)
public:
    HWND m_hWnd = nullptr;
    // The procedure that was the window's before this object took it over (DefWindowProc calls it).
    WNDPROC m_pfnSuper = nullptr;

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
    BOOL ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    BOOL SendChildNotifyLastMsg(LRESULT* pResult = nullptr);
    static BOOL PASCAL ReflectLastMsg(HWND hWndChild, LRESULT* pResult = nullptr);
    static const MSG* PASCAL GetCurrentMessage();
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL bDeep = TRUE,
                                  BOOL bOnlyPerm = FALSE);

    // The tree.
    virtual BOOL IsFrameWnd() const;
    CWnd* GetParent() const;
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

protected:
    // The current message's default handling (the previous procedure).
    LRESULT Default();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg void OnNcDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnTimer(UINT_PTR nIDEvent);

    DECLARE_MESSAGE_MAP()
};

// The window procedure of every window that a CWnd has taken over.
LRESULT AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
LRESULT AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
// The main window of the application (null without application or main window).
CWnd* AfxGetMainWnd();
// The framework's default window class name.
LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr, HBRUSH hbrBackground = nullptr,
                            HICON hIcon = nullptr);
