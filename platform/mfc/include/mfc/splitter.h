// CSplitterWnd: a static grid of panes (one window per row and column, ids AFX_IDW_PANE_FIRST +
// row * 16 + column) separated by bars that the mouse drags. Each row and column has an ideal
// and a minimum size: laid out in order, a pane gets its ideal size while room is left (nothing
// when the ideal is below the minimum), one whose minimum no longer fits gives its room to the
// pane before, and the last one takes the rest.
#pragma once

#include <mfc/frame.h>
#include <mfc/wnd.h>

#include <vector>

class CSplitterWnd : public CWnd {
    DECLARE_DYNAMIC(CSplitterWnd)
public:
    CSplitterWnd();
    ~CSplitterWnd() override;

    // A grid of nRows × nCols panes (1 to 16 each), made afterwards with CreateView.
    virtual BOOL CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle = WS_CHILD | WS_VISIBLE,
                              UINT nID = AFX_IDW_PANE_FIRST);
    // The pane at (row, col): a new object of the class; its initial size becomes the ideal width
    // of its column and height of its row.
    virtual BOOL CreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext);

    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    int GetColumnCount() const { return static_cast<int>(m_cols.size()); }
    void GetRowInfo(int row, int& cyCur, int& cyMin) const;
    void SetRowInfo(int row, int cyIdeal, int cyMin);
    void GetColumnInfo(int col, int& cxCur, int& cxMin) const;
    void SetColumnInfo(int col, int cxIdeal, int cxMin);
    CWnd* GetPane(int row, int col) const;
    int IdFromRowCol(int row, int col) const { return static_cast<int>(AFX_IDW_PANE_FIRST) + row * 16 + col; }
    // Places the panes after a change of sizes (and on WM_SIZE).
    virtual void RecalcLayout();

    // The bars' thickness in pixels.
    int m_cxSplitter = 7;
    int m_cySplitter = 7;

protected:
    struct CRowColInfo {
        int nMinSize = 0;
        int nIdealSize = 0;
        int nCurSize = 0;
    };
    std::vector<CRowColInfo> m_rows;
    std::vector<CRowColInfo> m_cols;

    // The bar under a client point: a column bar (vertical, index ≥ 0) or a row bar; -1 for none.
    int barColumnAt(CPoint point) const;
    int barRowAt(CPoint point) const;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    DECLARE_MESSAGE_MAP()

private:
    int m_nTrackCol = -1;  // the bar being dragged
    int m_nTrackRow = -1;
    int m_nTrackOffset = 0;  // where on the bar it was taken
    static void layout(std::vector<CRowColInfo>& infos, int size, int splitter);
    static int startOf(const std::vector<CRowColInfo>& infos, int index, int splitter);
};
