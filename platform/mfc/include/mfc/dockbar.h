// CDockBar: one side of a frame where control bars dock. It is itself a control bar of the frame
// (ids 0xE81B–0xE81E): in the frame's layout it takes the room its bars need (their heights at
// the top and bottom, their widths at the left and right) and stacks them across its length.
#pragma once

#include <mfc/controlbar.h>

#include <vector>

class CDockBar : public CControlBar {
    DECLARE_DYNAMIC(CDockBar)
public:
    CDockBar();
    ~CDockBar() override;

    // dwStyle carries the side (CBRS_ALIGN_ bits) and the window style.
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID);
    // Takes the bar in (it becomes the bar's parent) at the end of the stack.
    void DockControlBar(CControlBar* pBar);
    // Lets the bar go (its window stays where it is); false when it was not docked here.
    BOOL RemoveControlBar(CControlBar* pBar);
    int GetDockedCount() const { return static_cast<int>(m_arrBars.size()); }
    CControlBar* GetDockedBar(int index) const;

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd*, BOOL) override {}

protected:
    void layoutBars();
    afx_msg LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void releaseAll();
    bool horizontal() const { return (m_dwStyle & CBRS_ORIENT_HORZ) != 0; }
    std::vector<CControlBar*> m_arrBars;  // not owned
};
