// What the frame's docking bars (the main slide bar, the work-name bar) share: a bar docked at
// one side of the frame with a resizing edge on the side that faces the frame's client area and
// thin borders on the others, its sizes per orientation, and its content laid out in its client
// area whenever the bar's frame is recalculated.
#pragma once

#include <mfc/controlbar.h>
#include <mfc/cstring.h>
#include <mfc/gdi.h>

class SizingControlBar : public CControlBar {
    DECLARE_DYNAMIC(SizingControlBar)
public:
    ~SizingControlBar() override;

    // Horizontal: the top dock bar's width + 4 (32767 stretched) by the docked height; vertical:
    // the docked width by the left dock bar's height + 4 (32767 stretched).
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    CSize CalcDynamicLayout(int nLength, DWORD nMode) override;
    // Only the bar's own dialog controls are updated.
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The dock bar the bar sits in (AFX_IDW_DOCKBAR_…), 0 for none.
    UINT getDockBarID() const { return m_nDockBarID; }
    // The resizing edge in window coordinates; empty when the bar has none.
    const CRect& getEdgeRect() const { return m_rectEdge; }
    CSize getHorzSize() const { return m_sizeHorz; }
    CSize getVertSize() const { return m_sizeVert; }
    CSize getFloatSize() const { return m_sizeFloat; }

protected:
    SizingControlBar(int edgeWidth, UINT dockBarID);

    // The bar's window (class with double clicks, the arrow cursor and the button-face brush),
    // a child of the frame with the title and the control-bar bits of `style`.
    BOOL createBar(CWnd* pParentWnd, CString* title, DWORD style, int height);
    // Places the bar's content in its client area.
    virtual void layoutClient(const CRect& client) = 0;
    // The non-client hit code; the edge answers HTSIZE.
    virtual LRESULT hitTest(CPoint screenPoint);

    COLORREF m_clrHighlight;
    COLORREF m_clrShadow;
    CSize m_sizeMin{100, 100};
    CSize m_sizeHorz{200, 200};
    CSize m_sizeVert{200, 200};
    CSize m_sizeFloat{400, 400};
    BOOL m_bCaptionButtons = FALSE;
    UINT m_nDockBarID;
    int m_cxEdge;
    CBrush m_brushBkgnd;
    CRect m_rectEdge;

private:
    void calcNonClient(RECT* window);
    void paintNonClient();
    void windowPosChanged(const WINDOWPOS* position);

    bool m_bRecalcFrame = false;
};
