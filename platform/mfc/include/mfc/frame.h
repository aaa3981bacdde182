// Frame windows: CFrameWnd routes commands to itself and then to the application; an MDI frame
// offers them to its active child frame first. Frames are made with new and delete themselves
// when their window is destroyed. An MDI frame's children live in its MDI client ("MDIClient"),
// which keeps the active one (WM_MDIACTIVATE, WM_MDIGETACTIVE) and cascades and tiles them.
#pragma once

#include <mfc/menu.h>
#include <mfc/wnd.h>
#include <win32/input.h>

class CControlBar;
class CView;

#define FWS_ADDTOTITLE 0x00008000u
#define AFX_IDW_PANE_FIRST 0xE900u
#define AFX_IDW_STATUS_BAR 0xE801u
#define AFX_IDW_REBAR 0xE804u
#define AFX_IDS_IDLEMESSAGE 0xE001u
#define AFX_IDW_DOCKBAR_TOP 0xE81Bu
#define AFX_IDW_DOCKBAR_LEFT 0xE81Cu
#define AFX_IDW_DOCKBAR_RIGHT 0xE81Du
#define AFX_IDW_DOCKBAR_BOTTOM 0xE81Eu
#define ID_WINDOW_NEW 0xE130u
#define ID_WINDOW_ARRANGE 0xE131u
#define ID_WINDOW_CASCADE 0xE132u
#define ID_WINDOW_TILE_HORZ 0xE133u
#define ID_WINDOW_TILE_VERT 0xE134u
#define ID_APP_EXIT 0xE141u
#define MDITILE_VERTICAL 0x0000u
#define MDITILE_HORIZONTAL 0x0001u

struct CCreateContext {
    CRuntimeClass* m_pNewViewClass = nullptr;
    CWnd* m_pCurrentFrame = nullptr;
};

// The prompt identifiers of the system menu's Close and of the print preview's Close.
#define AFX_IDS_SCCLOSE 0xEF06u
#define AFX_IDS_PREVIEW_CLOSE 0xF005u

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    static const RECT rectDefault;
    enum IdleFlags { idleMenu = 1, idleTitle = 2, idleNotify = 4, idleLayout = 8 };

    CFrameWnd();
    ~CFrameWnd() override;

    BOOL m_bAutoMenuEnable = TRUE;
    HACCEL m_hAccelTable = nullptr;  // from the frame resource's ACCELERATORS
    UINT m_nIDHelp = 0;
    UINT m_nIDTracking = 0;
    UINT m_nIDLastMessage = 0;
    UINT m_nIdleFlags = 0;
    CString m_strTitle;
    // Set while a print preview is open in the frame: what its Close does.
    void (*m_lpfnCloseProc)(CFrameWnd* pFrameWnd) = nullptr;

    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                        const RECT& rect = rectDefault, CWnd* pParentWnd = nullptr, LPCTSTR lpszMenuName = nullptr,
                        DWORD dwExStyle = 0, CCreateContext* pContext = nullptr);
    // The title is the first line of string resource nIDResource; the menu, icon and accelerators
    // are the resources of that number.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);

    BOOL IsFrameWnd() const override;
    virtual CFrameWnd* GetActiveFrame();
    // The control bars take their room from the client area (RepositionBars); the view or the MDI
    // client (AFX_IDW_PANE_FIRST) gets the rest.
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    void DelayRecalcLayout(BOOL bNotify = TRUE);
    virtual void ActivateFrame(int nCmdShow = -1);
    virtual void GetMessageString(UINT nID, CString& rMessage) const;
    void SetMessageText(LPCTSTR lpszText);
    CWnd* GetMessageBar();
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    // Makes the frame's dock bars for the sides of dwDockStyle (CBRS_ALIGN_): top 0xE81B, left
    // 0xE81C, right 0xE81D, bottom 0xE81E. They take their room after the frame's other bars.
    void EnableDocking(DWORD dwDockStyle);
    // Puts the bar into the dock bar nDockBarID, or with 0 into the first of top, bottom, left,
    // right that the bar allows; a side the bar does not allow, or the frame lacks, changes nothing.
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
    CControlBar* GetControlBar(UINT nID);
    void SetTitle(LPCTSTR lpszTitle) { m_strTitle = lpszTitle; }
    CString GetTitle() const { return m_strTitle; }

    // The view that gets the frame's commands first (null: none).
    CView* GetActiveView() const { return m_pViewActive; }
    // With bNotify both views hear of the change (OnActivateView).
    virtual void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    // A view of the context's class as a child of this frame with id nID; null when it cannot be
    // made (the object is deleted then).
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);

    // The active view first, then the frame itself, then the application.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // The frame's accelerators for the keys of its windows.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PostNcDestroy() override;
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);

    BOOL m_bInRecalcLayout = FALSE;
    CView* m_pViewActive = nullptr;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnClose();
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    // The prompt of the highlighted menu item in the message bar; the idle prompt when the menu
    // closes.
    afx_msg void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    // The update pass of the pop-up's items: each item's CCmdUI goes through OnCmdMsg.
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    afx_msg LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    // TTN_GETDISPINFO of its bars' tool tips: the second line of the command's string.
    afx_msg void OnToolTipText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    CString m_strTipText;  // the text last answered, read by the tip after the answer
    DECLARE_MESSAGE_MAP()
};

class CMDIChildWnd;

class CMDIFrameWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIFrameWnd)
public:
    HWND m_hWndMDIClient = nullptr;

    CMDIFrameWnd();
    ~CMDIFrameWnd() override;

    CMDIChildWnd* MDIGetActive(BOOL* pbMaximized = nullptr) const;
    void MDIActivate(CWnd* pWndActivate);
    CFrameWnd* GetActiveFrame() override;
    // A new child frame of the class, loaded from resource nResource.
    CMDIChildWnd* CreateNewChild(CRuntimeClass* pClass, UINT nResource, HMENU hMenu = nullptr, HANDLE hAccel = nullptr);
    virtual BOOL CreateClient(LPCREATESTRUCT lpCreateStruct, HMENU hWindowMenu);

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    // ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ and ID_WINDOW_TILE_VERT to the MDI client.
    afx_msg BOOL OnMDIWindowCmd(UINT nID);
    afx_msg void OnUpdateMDIWindowCmd(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()
};

class CMDIChildWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIChildWnd)
public:
    CMDIChildWnd();
    ~CMDIChildWnd() override;

    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName,
                        DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, const RECT& rect = rectDefault,
                        CMDIFrameWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;
    CMDIFrameWnd* GetMDIFrame() const;
    void MDIActivate();
    void MDIDestroy();

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()

private:
    CMDIFrameWnd* m_pMDIFrame = nullptr;
};

// The "Ex" forms of the frames: the same behaviour here.
class CFrameWndEx : public CFrameWnd {
    DECLARE_DYNCREATE(CFrameWndEx)
};
class CMDIFrameWndEx : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CMDIFrameWndEx)
};
