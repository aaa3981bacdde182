// A hyperlink that takes the place of a static control and opens a document or address when
// clicked (the shown text when no address is set), in the link colour until it has been opened.
#pragma once

#include <mfc/afx.h>

class CURLStatic : public CWnd {
    DECLARE_DYNAMIC(CURLStatic)
    DECLARE_MESSAGE_MAP()
public:
    CURLStatic();
    ~CURLStatic() override;

    virtual BOOL createFromStatic(CWnd* pStatic, UINT nID, HCURSOR hCursor, LPCTSTR tipText, DWORD dwStyle);
    void setURL(LPCTSTR url) { m_strURL = url ? url : ""; }

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    COLORREF m_colorLink = RGB(0, 0, 255);
    COLORREF m_colorVisited = RGB(128, 0, 128);
    bool m_bVisited = false;

protected:
    afx_msg void OnPaint();
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);

private:
    HCURSOR m_hCursor = nullptr;
    CString m_strTip;
    CFont m_font;
    CString m_strText;
    CString m_strURL;
    CRect m_rect;
    CWnd* m_pParent = nullptr;
    CToolTipCtrl m_toolTip;
};
