// CGfxOutBarCtrl: the folder bar. Folders are buttons stacked in display order: the selected
// folder and those before it at the top, the ones after it at the bottom; the room between them
// (the inside rectangle) shows the selected folder's hosted window, or its items as large icons
// with their captions below, scrolled by a first visible item and two scroll arrows.
//
// Each folder has an enabled flag of its own; the control draws a disabled folder greyed and
// leaves to its driver what a click on it means. The owner hears of folder changes through
// WM_OUTBAR_NOTIFY (wParam NM_FOLDERCHANGE, lParam the new folder).
#pragma once

#include <mfc/cstring.h>
#include <mfc/gdi.h>
#include <mfc/geometry.h>
#include <mfc/imagelist.h>
#include <mfc/wnd.h>

#include <vector>

#define WM_OUTBAR_NOTIFY (WM_USER + 1)
#define NM_OB_ITEMCLICK 1
#define NM_FOLDERCHANGE 2

class CGfxOutBarCtrl : public CWnd {
    DECLARE_DYNAMIC(CGfxOutBarCtrl)
public:
    // Style flags (Create, ModifyFlag).
    enum { fSelHighlight = 0x01, fAnimation = 0x02 };
    // Hit kinds (HitTestEx).
    enum { htNothing = -1, htFolder = 0, htItem = 1, htUpScroll = 2, htDownScroll = 3 };
    // The timer of the selection animation (the driver's scroll timer is 2).
    enum { kAnimationTimer = 3 };

    class CBarItem {
    public:
        CBarItem(LPCTSTR text, int image, DWORD exData);
        CString strText;
        int iImageIndex;
        DWORD dwData;
    };

    class CBarFolder {
    public:
        CBarFolder(LPCTSTR name, DWORD exData);
        ~CBarFolder();
        CBarFolder(const CBarFolder&) = delete;
        CBarFolder& operator=(const CBarFolder&) = delete;
        int GetItemCount() const { return static_cast<int>(arItems.size()); }
        // Puts an item at `index` (clamped to 0 … count); answers its position.
        int InsertItem(int index, LPCTSTR text, int image, DWORD exData);

        CString strName;
        DWORD dwData;
        CWnd* pChild = nullptr;  // hosted window, not owned
        bool bEnabled = true;
        std::vector<CBarItem*> arItems;  // owned
    };

    CGfxOutBarCtrl();
    ~CGfxOutBarCtrl() override;
    CGfxOutBarCtrl(const CGfxOutBarCtrl&) = delete;
    CGfxOutBarCtrl& operator=(const CGfxOutBarCtrl&) = delete;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwFlag = fSelHighlight | fAnimation);
    DWORD GetFlag() const { return m_dwFlags; }
    void ModifyFlag(DWORD remove, DWORD add);
    // The large icons of the items (32 × 32); not owned. Answers the previous list.
    CImageList* SetImageList(CImageList* pImageList);
    CImageList* GetImageList() const { return m_pLargeImageList; }

    // Folders. Positions out of range are refused (-1, false, empty, null) and change nothing.
    int GetFolderCount() const { return static_cast<int>(m_arFolders.size()); }
    int AddFolder(LPCTSTR name, DWORD exData);
    int AddFolderBar(LPCTSTR name, CWnd* pWndChild, DWORD exData = 0);
    // Before the folder at `index`; an index equal to the count, or past it, appends.
    int InsertFolderBar(int index, LPCTSTR name, CWnd* pWndChild, DWORD exData = 0);
    void RemoveFolder(int index);
    CString GetFolderText(int index) const;
    DWORD GetFolderData(int index) const;
    CWnd* GetFolderChild(int index) const;
    bool IsFolderEnabled(int index) const;
    void SetFolderEnable(int index, bool enable);
    int GetSelFolder() const { return m_iSelFolder; }
    // Opens the folder and tells the owner; the open folder again changes nothing.
    void SetSelFolder(int index);

    // Items: inserted into any folder, read from the selected one.
    int InsertItem(int folder, int index, LPCTSTR text, int image = -1, DWORD exData = 0);
    int GetItemCount() const;
    DWORD GetItemData(int index) const;
    CString GetItemText(int index) const;
    int GetItemImage(int index) const;

    // Geometry, in client coordinates.
    int HitTestEx(const CPoint& point, int& index) const;
    void GetFolderRect(int index, CRect& rect) const;
    void GetInsideRect(CRect& rect) const;
    // The selected folder's item: the whole cell, the icon's frame, the caption.
    void GetItemRect(int index, CRect& rect) const;
    void GetIconRect(int index, CRect& rect) const;
    void GetLabelRect(int index, CRect& rect) const;
    void GetUpArrowRect(CRect& rect) const;
    void GetDownArrowRect(CRect& rect) const;
    bool IsUpArrowShown() const;
    bool IsDownArrowShown() const;
    int GetFirstItem() const { return m_iFirstItem; }
    // Scrolls the open folder so that `index` (clamped) is the first item shown.
    void SetFirstItem(int index);

    // Press feedback and the item selection.
    void DrawFolder(CDC* pDC, int index, CRect rect, bool pressed);
    void HighlightItem(int index, bool pressed);
    int GetLastSelectedItem() const { return m_iLastSel; }
    // Makes `index` the selected item: the highlight moves there (with fSelHighlight), sliding from
    // the last selected item while fAnimation is set.
    void SelectItem(int index);
    bool IsAnimating() const { return m_animStep >= 0; }
    // The pane's own size: 200 pixels plus a vertical scroll bar and two edges wide, 200 pixels
    // less than its present height high.
    void SetFixedSize();

    static constexpr int kFolderHeight = 22;
    static constexpr int kItemHeight = 64;
    static constexpr int kIconSize = 32;
    static constexpr int kArrowSize = 17;
    static constexpr int kAnimationSteps = 6;
    static constexpr UINT kAnimationPeriod = 20;

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    const CBarFolder* selected() const;
    bool validFolder(int index) const { return index >= 0 && index < GetFolderCount(); }
    bool validItem(int index) const { return index >= 0 && index < GetItemCount(); }
    void layoutChildren();
    void paintItems(CDC& dc, const CRect& inside);
    void drawItemFrame(CDC& dc, const CRect& rect, bool sunken);
    void redraw();

    std::vector<CBarFolder*> m_arFolders;  // owned
    CImageList* m_pLargeImageList = nullptr;
    CFont m_font;
    DWORD m_dwFlags = fSelHighlight | fAnimation;
    int m_iSelFolder = -1;
    int m_iFirstItem = 0;
    int m_iLastSel = -1;  // the item selected last in the open folder
    int m_iHighlight = -1;  // where the selection highlight is drawn
    int m_animFrom = -1, m_animTo = -1, m_animStep = -1;
    COLORREF m_crBack;
    COLORREF m_crText;
};
