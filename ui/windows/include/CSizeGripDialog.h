// A dialog that the user can make larger but never smaller than it starts: a size grip in the
// 16 x 16 square at the client's bottom-right corner (the window edge there answers
// HTBOTTOMRIGHT), and the size at start as the minimum tracking size. The settings dialogs
// derive from it and lay their controls out on WM_SIZE themselves.
#pragma once

#include <mfc/afx.h>
#include <mfc/dialog.h>

class CSizeGripDialog : public CDialog {
    DECLARE_DYNAMIC(CSizeGripDialog)
    DECLARE_MESSAGE_MAP()
public:
    enum { GRIP_SIZE = 16 };
    explicit CSizeGripDialog(UINT nIDTemplate, CWnd* pParent = nullptr);
    ~CSizeGripDialog() override;

    int getMinWidth() const { return m_minWidth; }
    int getMinHeight() const { return m_minHeight; }

protected:
    // The window's size now becomes its minimum (called once it is laid out at start).
    void recordMinimumSize();
    // The grip's square in client coordinates.
    CRect gripRect() const;

    afx_msg void OnPaint();
    afx_msg LRESULT OnNcHitTest(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetMinMaxInfo(WPARAM wParam, LPARAM lParam);

    int m_minWidth = 0;
    int m_minHeight = 0;
};
