// The shell's main window: an MDI frame with no commands of its own. It holds the tool-bar band
// into which extensions put their tool bars, the message hooks that see every frame message
// first, and the product's command target, to which it forwards the menu and tool-bar commands
// 0x6000 to 0xB000 with their update requests and every WM_USER request it does not handle:
//   WM_USER, 1, CWnd*      adds the window (normally a CToolBar) to the band        → 0
//   WM_USER, 2, CCmdTarget* appends a hook, which the frame then owns               → 0
//   WM_USER, n, data       the command target's OnCmdMsg(n, 0x111, data)            → its result
// The pointers are dereferenced as they come: windows of this platform live in one process, so
// only code of this process can send them. The frame restores its position when it is made and
// saves it when it closes (profile "Settings" / "WindowPos").
#pragma once

#include <mfc/frame.h>
#include <mfc/rebar.h>

#include <vector>

// Request numbers of WM_USER that the frame itself knows.
#define OMBREL_REQUEST_ADD_TOOLBAR 1
#define OMBREL_REQUEST_ADD_HOOK 2
#define OMBREL_REQUEST_PROMPT 0x8059
#define OMBREL_REQUEST_START 0x8101

// The prompt request's record: the receiver writes the status-bar text of command `id` into
// `text`, at most PROMPT_TEXT_SIZE bytes with its terminating zero.
struct PROMPT_REQUEST {
    enum { PROMPT_TEXT_SIZE = 255 };
    char* text;
    UINT id;
};

class CMainFrame : public CMDIFrameWnd {
    DECLARE_DYNAMIC(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame() override;

    // Set once the core has started; not owned.
    void SetCommandTarget(CWnd* pTarget) { m_pCommandTarget = pTarget; }
    CWnd* GetCommandTarget() const { return m_pCommandTarget; }
    CReBar& GetToolBarBand() { return m_wndReBar; }

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void RecalcLayout(BOOL bNotify = TRUE) override;

    // The profile text of a window placement, and its reading: false, and nothing changed,
    // unless the text holds ten integers that make a rectangle.
    static CString FormatPlacement(const WINDOWPLACEMENT& wp);
    static bool ParsePlacement(const char* text, WINDOWPLACEMENT& wp);
    // Moves the normal rectangle into the desktop's work area (only its right and bottom edges).
    static void FitToWorkArea(RECT& rect, const RECT& workArea);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRequest(WPARAM wParam, LPARAM lParam);
    afx_msg void OnForwardCommand(UINT nID);
    afx_msg void OnPreviewClose();
    afx_msg void OnPreviewPrint();
    afx_msg void OnUpdateForwardCommand(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    LRESULT addToolBar(CWnd* pBar);
    void restorePlacement();
    void savePlacement();

    CReBar m_wndReBar;
    CWnd* m_pCommandTarget;
    std::vector<CCmdTarget*> m_hooks;
};
