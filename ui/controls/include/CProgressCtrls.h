// A progress bar that draws itself: the filled part, the empty part and a centred caption (the
// percentage, or the caller's text) whose colour turns where the bar passes under it. It keeps
// its position and range itself and repaints only when the filled width changes.
#pragma once

#include <mfc/afx.h>

class CProgressCtrls : public CProgressCtrl {
    DECLARE_DYNAMIC(CProgressCtrls)
    DECLARE_MESSAGE_MAP()
public:
    CProgressCtrls();
    ~CProgressCtrls() override;

    void setShowText(bool show);
    void setRange(int lower, int upper);
    void getRange(int& lower, int& upper) const;
    // The previous position; -1 (nothing stored) before the window exists.
    int setPos(int pos);
    int stepIt();

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetText(WPARAM wParam, LPARAM lParam);
    // PBM_SETPOS and PBM_GETPOS go through setPos and the position kept here.
    afx_msg LRESULT OnSetPos(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetPos(WPARAM wParam, LPARAM lParam);

private:
    int m_nPos = 0;
    int m_nStepSize = 1;
    int m_nMax = 100;
    int m_nMin = 0;
    CString m_strText;
    bool m_bShowText = true;
    int m_nBarWidth = -1;
    COLORREF m_colFore;
    COLORREF m_colBk;
    COLORREF m_colTextFore;
    COLORREF m_colTextBk;
    CFont m_font;
};
