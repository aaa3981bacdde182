// An owner-drawn report list that highlights whole rows: it draws each row itself (state image,
// small icon, label and sub-items shortened with "..."), keeps the colours its owner sets with
// the list messages, and repaints the selected rows when it gains or loses the focus.
#pragma once

#include <mfc/afx.h>

class CListViewEx : public CListCtrl {
    DECLARE_DYNCREATE(CListViewEx)
    DECLARE_MESSAGE_MAP()
public:
    CListViewEx();
    ~CListViewEx() override;

    bool getFullRowSelect() const { return m_bFullRowSel; }
    // The text as it fits `width` with `allowance` to spare: whole characters followed by "...",
    // or the text itself when it fits; a cut part of blanks only gets no "...".
    static CString makeShortString(CDC* pDC, const CString& text, int width, int allowance);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    void repaintSelectedItems();

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg LRESULT OnSetImageList(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetTextColor(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetTextBkColor(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetBkColor(WPARAM wParam, LPARAM lParam);

    bool m_bFullRowSel = true;
    bool m_bClientWidthSel = true;
    int m_cxClient = 0;
    int m_cxStateImageOffset = 0;
    COLORREF m_clrText;
    COLORREF m_clrTextBk;
    COLORREF m_clrBkgnd;
};
