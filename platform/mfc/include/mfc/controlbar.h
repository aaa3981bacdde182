// CControlBar: the base of tool bars, rebars and status bars. A bar's CBRS_ styles are kept apart
// from its window style; at idle time (WM_IDLEUPDATECMDUI) a visible bar runs the update pass of
// its items against its frame; the notifications of its children (WM_COMMAND, WM_NOTIFY) that it
// does not handle itself go on to its owner, normally the frame. With tool tips (EnableToolTips or
// CBRS_TOOLTIPS) the bar keeps a tool-tip control whose one tool is what OnToolHitTest finds under
// the mouse; a tip it leaves to its owner (LPSTR_TEXTCALLBACK) is asked of the frame
// (TTN_GETDISPINFO), which answers the second line of the command's string. A fly-by bar
// (CBRS_FLYBY) shows the prompt of its tool under the mouse in its frame's message bar
// (SetStatusText) and puts the idle message back once the mouse has left it.
#pragma once

#include <mfc/wnd.h>
#include <win32/commctrl.h>

class CControlBar;
class CDockBar;
class CFrameWnd;
class CToolTipCtrl;

#define ID_SEPARATOR 0
#define AFX_IDW_TOOLBAR 0xE800u

#define CBRS_ALIGN_LEFT 0x1000u
#define CBRS_ALIGN_TOP 0x2000u
#define CBRS_ALIGN_RIGHT 0x4000u
#define CBRS_ALIGN_BOTTOM 0x8000u
#define CBRS_ALIGN_ANY 0xF000u
#define CBRS_BORDER_LEFT 0x0100u
#define CBRS_BORDER_TOP 0x0200u
#define CBRS_BORDER_RIGHT 0x0400u
#define CBRS_BORDER_BOTTOM 0x0800u
#define CBRS_BORDER_ANY 0x0F00u
#define CBRS_TOOLTIPS 0x0010u
#define CBRS_FLYBY 0x0020u
#define CBRS_FLOAT_MULTI 0x0040u
#define CBRS_BORDER_3D 0x0080u
#define CBRS_HIDE_INPLACE 0x0008u
#define CBRS_SIZE_DYNAMIC 0x0004u
#define CBRS_SIZE_FIXED 0x0002u
#define CBRS_FLOATING 0x0001u
#define CBRS_GRIPPER 0x00400000u
#define CBRS_ORIENT_HORZ (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)
#define CBRS_ORIENT_VERT (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)
#define CBRS_ALL 0x0040FFFFu
#define CBRS_NOALIGN 0x00000000u
#define CBRS_LEFT (CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT)
#define CBRS_TOP (CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM)
#define CBRS_RIGHT (CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT)
#define CBRS_BOTTOM (CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP)

// The timer of a bar that shows a prompt: every 200 ms it looks whether the mouse is still over
// the bar.
#define ID_TIMER_CHECK 0xE001u

// CalcDynamicLayout's modes.
#define LM_STRETCH 0x01u
#define LM_HORZ 0x02u
#define LM_MRUWIDTH 0x04u
#define LM_HORZDOCK 0x08u
#define LM_VERTDOCK 0x10u
#define LM_LENGTHY 0x20u
#define LM_COMMIT 0x40u

// The fly-by prompt of a thread's bars: the hit of the last mouse message over a fly-by bar, and
// the bar whose prompt the message bar shows (null when none).
struct AFX_THREAD_STATE {
    INT_PTR m_nLastStatus = -1;
    CControlBar* m_pLastStatus = nullptr;
};
AFX_THREAD_STATE* AfxGetThreadState();

class CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)
public:
    CControlBar();
    ~CControlBar() override;

    // m_nStateFlags: statusSet while the bar's prompt is shown.
    enum StateFlags { statusSet = 0x0008 };
    UINT m_nStateFlags = 0;

    DWORD m_dwStyle = 0;  // CBRS_ styles
    BOOL m_bAutoDelete = FALSE;

    DWORD GetBarStyle() const { return m_dwStyle; }
    virtual void SetBarStyle(DWORD dwStyle);
    BOOL EnableToolTips(BOOL bEnable = TRUE);
    BOOL ToolTipsEnabled() const { return m_bToolTips; }
    BOOL IsVisible() const;

    // Sets the state of the bar's items through CCmdUI requests routed to pTarget.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) = 0;
    // The bar's size in a frame: its own height (or width), stretched across the frame when
    // bStretch (32767 stands for "all there is").
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
    // The size for a layout mode (LM_); docked bars answer their fixed layout for the mode's side.
    virtual CSize CalcDynamicLayout(int nLength, DWORD nMode);

    // Docking: the sides (CBRS_ALIGN_) the bar may sit at; the frame's DockControlBar puts it
    // into one of the frame's dock bars. Bars never float here.
    void EnableDocking(DWORD dwDockStyle);
    DWORD m_dwDockStyle = 0;
    CDockBar* m_pDockBar = nullptr;    // the dock bar it sits in, while both exist
    CFrameWnd* m_pDockSite = nullptr;  // the frame that docks it
    BOOL IsFloating() const { return FALSE; }
    BOOL IsDockBar() const;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The bar's tool-tip control, once the mouse has been over the bar with tool tips on.
    CToolTipCtrl* GetToolTips() const { return m_pToolTip; }

    // The prompt of the tool nHit (a command id): the frame's message bar shows it, statusSet is
    // set and the check timer runs; TRUE. The same tool while its prompt is shown changes
    // nothing (FALSE). nHit -1: a shown prompt gives way to the idle message (TRUE), else FALSE.
    virtual BOOL SetStatusText(INT_PTR nHit);

protected:
    BOOL m_bToolTips = FALSE;
    CToolTipCtrl* m_pToolTip = nullptr;
    INT_PTR m_nLastTipHit = -1;
    HWND m_hWndLastTip = nullptr;  // the shown tool's window and id
    UINT_PTR m_nLastTipId = 0;

    // A mouse message over the bar: the tool under it becomes the tip's tool, and the tip hears it.
    void FilterToolTipMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // A mouse message over a fly-by bar: the prompt of the tool under the mouse, or none.
    void FilterFlybyMessage(UINT message, LPARAM lParam);
    // The check timer: the prompt goes once the mouse is no longer over the bar.
    void CheckStatusPointer();
    // Kills the timer and starts it again with the period.
    void ResetTimer(UINT_PTR nEvent, UINT nTime);

    // Creates the bar's window: the CBRS_ bits of dwStyle become the bar style, the rest and
    // the control's own style (dwCtrlStyle, whose bits overlap the CBRS_ ones) the window style.
    BOOL CreateBar(LPCTSTR lpszClassName, DWORD dwStyle, DWORD dwCtrlStyle, CWnd* pParentWnd, UINT nID);
    void PostNcDestroy() override;

    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    // WM_SIZEPARENT of the frame's RepositionBars: the bar takes its room from the rectangle.
    afx_msg LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
