// A property sheet the user can resize: a sizing border and a size grip, the buttons and the tab
// control following the border (the active page is fitted to the tab area again), the first size
// as its minimum, and, when the same sheet object is shown again, the size, place and page it had
// when it was closed.
#pragma once

#include "PDCResizer.h"

class CDlgCmResizePropSheet : public CPropertySheet {
    DECLARE_DYNAMIC(CDlgCmResizePropSheet)
    DECLARE_MESSAGE_MAP()
public:
    // Fixed-size flags (m_nFixedSize).
    enum { FixedWidth = 1, FixedHeight = 2 };

    CDlgCmResizePropSheet(LPCTSTR pszCaption, bool bResizable = true, CWnd* pParentWnd = nullptr,
                          UINT iSelectPage = 0, bool bShowApply = false);
    ~CDlgCmResizePropSheet() override;

    void setStartPage(int index);

    BOOL DestroyWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnGetMinMaxInfo(WPARAM wParam, LPARAM lParam);
    afx_msg void OnPaint();
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg LRESULT OnNcHitTest(WPARAM wParam, LPARAM lParam);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);

    // The size grip's square at the bottom right of the client area.
    CRect gripRect() const;

public:
    bool m_bInitialized;
    bool m_bResizable;
    RECT m_rcInitial;
    RECT m_rcPage;
    RECT m_rcLast;
    PDCResizer m_resizer;
    HICON m_hIcon = nullptr;
    UINT m_nFixedSize = 0;
    WINDOWPLACEMENT* m_pPlacement = nullptr;
    int m_nStartPage = 0;
    bool m_bKeepCancel = false;
};
