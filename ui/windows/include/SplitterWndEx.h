// A splitter whose columns after the first can be collapsed: while any is, the first column fills
// the window and the bars cannot be dragged.
#pragma once

#include <mfc/afx.h>

#include <vector>

class SplitterWndEx : public CSplitterWnd {
    DECLARE_DYNAMIC(SplitterWndEx)
    DECLARE_MESSAGE_MAP()
public:
    SplitterWndEx();
    ~SplitterWndEx() override;

    virtual bool isSecondColumnHidden();
    virtual bool hideSecondColumn(bool hidden);
    // Columns count from 1 (the first collapsible one) to the number of flags.
    virtual bool isColumnHidden(int column);
    // Stores the column's flag; answers whether any column is collapsed now (the lock).
    virtual bool setColumnHidden(int column, bool hidden);
    // The number of columns after the first; below 1 nothing changes.
    virtual void setCollapsibleColumnCount(int count);

protected:
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnSize(UINT nType, int cx, int cy);

    bool m_bLocked = false;
    std::vector<unsigned char> m_columnFlags;
};
