// CReBarCtrl and CReBar: a rebar's bands (style, child window, sizes) live in its control
// ("ReBarWindow32"); a band's child window becomes the rebar's child. CReBar is the frame's bar
// that holds tool bars as bands.
#pragma once

#include <mfc/controlbar.h>
#include <mfc/frame.h>  // AFX_IDW_REBAR

class CBitmap;

class CReBarCtrl : public CWnd {
    DECLARE_DYNAMIC(CReBarCtrl)
public:
    CReBarCtrl();
    ~CReBarCtrl() override;

    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    UINT GetBandCount() const;
    UINT GetRowCount() const;
    // prbbi->fMask says which fields to read or write.
    BOOL GetBandInfo(UINT uBand, REBARBANDINFO* prbbi) const;
    BOOL SetBandInfo(UINT uBand, REBARBANDINFO* prbbi);
    // uIndex (UINT)-1 appends.
    BOOL InsertBand(UINT uIndex, REBARBANDINFO* prbbi);
    BOOL DeleteBand(UINT uBand);
    void MaximizeBand(UINT uBand);
    void MinimizeBand(UINT uBand);
    int IDToIndex(UINT uBandID) const;
};

class CReBar : public CControlBar {
    DECLARE_DYNAMIC(CReBar)
public:
    CReBar();
    ~CReBar() override;

    virtual BOOL Create(CWnd* pParentWnd, DWORD dwCtrlStyle = RBS_BANDBORDERS,
                        DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_TOP,
                        UINT nID = AFX_IDW_REBAR);

    // Appends a band holding pBar; its minimum size is the bar's (a tool bar: its buttons).
    // The bitmap is not kept: nothing is drawn.
    BOOL AddBar(CWnd* pBar, LPCTSTR pszText = nullptr, CBitmap* pbmp = nullptr,
                DWORD dwStyle = RBBS_GRIPPERALWAYS | RBBS_FIXEDBMP);
    BOOL AddBar(CWnd* pBar, COLORREF clrFore, COLORREF clrBack, LPCTSTR pszText = nullptr,
                DWORD dwStyle = RBBS_GRIPPERALWAYS);

    // The same window seen as its control.
    CReBarCtrl& GetReBarCtrl() const;

    // The bands' bars update themselves.
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    // As high as its rows of bands.
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    // A change of the rows' height lays the frame out again.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    BOOL addBar(CWnd* pBar, REBARBANDINFO& info);
    mutable CReBarCtrl m_ctrl;
};
