// An owner-drawn push button or check box showing an icon or a bitmap beside or above its
// caption, 3-D or flat, with six colour slots, a greyed icon made on demand, an optional cursor
// and an optional tool tip. The setters answer a status: 0 done, 1 resource or icon information
// not obtained, 2 mask not made, 3 colour index above 5, 4 alignment above 4, 5 offset outside
// -255..255, 6 unknown pressed style.
#pragma once

#include <mfc/afx.h>

class CBitMapButtons : public CButton {
    DECLARE_DYNAMIC(CBitMapButtons)
    DECLARE_MESSAGE_MAP()
public:
    enum { BTNST_OK = 0, BTNST_INVALIDRESOURCE = 1, BTNST_FAILEDMASK = 2, BTNST_INVALIDINDEX = 3,
           BTNST_INVALIDALIGN = 4, BTNST_BADPARAM = 5, BTNST_INVALIDPRESSEDSTYLE = 6 };
    enum { BTNST_COLOR_BK_IN = 0, BTNST_COLOR_FG_IN, BTNST_COLOR_BK_OUT, BTNST_COLOR_FG_OUT, BTNST_COLOR_BK_FOCUS,
           BTNST_COLOR_FG_FOCUS, BTNST_MAX_COLORS };
    enum { ST_ALIGN_HORIZ = 0, ST_ALIGN_VERT, ST_ALIGN_VERT_TOP, ST_ALIGN_HORIZ_RIGHT, ST_ALIGN_OVERLAP };
    enum { BTNST_PRESSED_LEFTRIGHT = 0, BTNST_PRESSED_TOPBOTTOM };
    static constexpr int kGrayOut = -2;  // as the out icon: a greyed copy of the in icon

    CBitMapButtons();
    ~CBitMapButtons() override;

    DWORD SetIcon(int nIconIn, int nIconOut = 0);
    DWORD SetIcon(HICON hIconIn, HICON hIconOut = nullptr);
    DWORD SetBitmaps(int nBitmapIn, COLORREF crTransColorIn, int nBitmapOut = 0, COLORREF crTransColorOut = 0);
    DWORD SetBitmaps(HBITMAP hBitmapIn, COLORREF crTransColorIn, HBITMAP hBitmapOut = nullptr,
                     COLORREF crTransColorOut = 0);
    DWORD SetFlat(BOOL bFlat = TRUE, BOOL bRepaint = TRUE);
    DWORD SetAlign(BYTE byAlign, BOOL bRepaint = TRUE);
    DWORD SetPressedStyle(BYTE byStyle, BOOL bRepaint = TRUE);
    DWORD SetDefaultColors(BOOL bRepaint = TRUE);
    DWORD SetColor(BYTE byColorIndex, COLORREF crColor, BOOL bRepaint = TRUE);
    DWORD GetColor(BYTE byColorIndex, COLORREF* crpColor);
    DWORD OffsetColor(BYTE byColorIndex, short shOffset, BOOL bRepaint = TRUE);
    DWORD SetBtnCursor(int nCursorId = 0, BOOL bRepaint = TRUE);
    DWORD DrawBorder(BOOL bEnable = TRUE, BOOL bRepaint = TRUE);
    DWORD DrawFlatFocus(BOOL bDrawFlatFocus, BOOL bRepaint = TRUE);
    void SetTooltipText(int nText, BOOL bActivate = TRUE);
    void SetTooltipText(LPCSTR lpszText, BOOL bActivate = TRUE);
    void ActivateTooltip(BOOL bEnable = TRUE);
    void SizeToContent();

    // A grey copy of an icon (null when a step fails), and the mask of a bitmap's transparent colour.
    static HICON CreateGrayscaleIcon(HICON hIcon);
    static HBITMAP CreateBitmapMask(HBITMAP hSourceBitmap, DWORD dwWidth, DWORD dwHeight, COLORREF crTransColor);

    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;
    virtual DWORD OnDrawBackground(CDC* pDC, CRect* pRect);
    virtual DWORD OnDrawBorder(CDC* pDC, CRect* pRect);
    virtual void DrawTheIcon(CDC* pDC, bool hasTitle, RECT* rpItem, CRect* rpCaption, bool isPressed, bool isDisabled);
    virtual void DrawTheBitmap(CDC* pDC, bool hasTitle, RECT* rpItem, CRect* rpCaption, bool isPressed, bool isDisabled);
    virtual void DrawTheText(CDC* pDC, LPCTSTR lpszText, RECT* rpItem, CRect* rpCaption, bool isPressed, bool isDisabled);
    void PreSubclassWindow() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg LRESULT OnSysColorChange(WPARAM, LPARAM);
    afx_msg LRESULT OnActivate(WPARAM, LPARAM);
    afx_msg LRESULT OnEnable(WPARAM, LPARAM);
    afx_msg LRESULT OnCancelMode(WPARAM, LPARAM);
    afx_msg LRESULT OnGetDlgCode(WPARAM, LPARAM);
    afx_msg LRESULT OnSetStyle(WPARAM, LPARAM);

private:
    struct Icon {
        HICON icon = nullptr;
        int width = 0;
        int height = 0;
    };
    struct Bitmap {
        HBITMAP bitmap = nullptr;
        HBITMAP mask = nullptr;
        int width = 0;
        int height = 0;
    };
    void freeResources();
    void cancelHover();
    void prepareImageRect(bool hasTitle, RECT* rpItem, CRect* rpTitle, bool isPressed, int imageWidth, int imageHeight,
                          CRect* rpImage) const;
    bool fitPictureBesideCaption(CDC* pDC, const CRect& item, CRect* rpTitle, int imageWidth, int imageHeight,
                                 CRect* rpImage) const;
    void initToolTip();
    void repaintIf(BOOL bRepaint);

    bool m_bIsFlat = true;
    bool m_bMouseOnButton = false;
    bool m_bIsPressed = false;
    bool m_bIsFocused = false;
    bool m_bIsDisabled = false;
    bool m_bIsDefault = false;
    bool m_bIsCheckBox = false;
    bool m_bChecked = false;
    bool m_bDrawBorder = true;
    bool m_bDrawFlatFocus = false;
    bool m_bShowDisabledBitmap = true;
    BYTE m_byAlign = ST_ALIGN_HORIZ;
    CPoint m_ptPressedOffset{1, 1};
    int m_marginX = 3;
    int m_marginY = 3;
    COLORREF m_crColors[BTNST_MAX_COLORS];
    HCURSOR m_hCursor = nullptr;
    CToolTipCtrl* m_pToolTip = nullptr;
    Icon m_icons[2];
    Bitmap m_bitmaps[2];
};
