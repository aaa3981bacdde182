// CTabCtrl: the tab control ("SysTabControl32") through its messages.
#pragma once

#include <mfc/wnd.h>
#include <win32/tab.h>

// Manages a tab control's tabs by index: adding, removing, reading and selecting them. The class
// adds no instance data, so the tabs and the selection live in the control.
class CTabCtrl : public CWnd {
    DECLARE_DYNAMIC(CTabCtrl)
public:
    CTabCtrl();
    ~CTabCtrl() override;
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    LONG InsertItem(int nItem, LPCTSTR lpszItem);
    LONG InsertItem(int nItem, TCITEM* pTabCtrlItem);
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    BOOL GetItem(int nItem, TCITEM* pTabCtrlItem) const;
    BOOL SetItem(int nItem, TCITEM* pTabCtrlItem);
    int GetCurSel() const;
    int SetCurSel(int nItem);
    BOOL GetItemRect(int nItem, LPRECT lpRect) const;
    int HitTest(TCHITTESTINFO* pHitTestInfo) const;
    // Converts in place: TRUE turns a display area into the window rectangle around it, FALSE the
    // reverse.
    void AdjustRect(BOOL bLarger, LPRECT lpRect);
    // The styles before; a mask of 0 changes them all.
    DWORD SetExtendedStyle(DWORD dwNewStyle, DWORD dwExMask = 0);
    DWORD GetExtendedStyle() const;
};
