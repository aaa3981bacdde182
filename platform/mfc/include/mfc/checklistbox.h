// CCheckListBox: an owner-drawn list box with a check box before each item. A click on the box
// or Space changes the check (with the auto styles) and tells the parent CLBN_CHKCHANGE; the
// checks follow the items as they are added, inserted, sorted in and deleted.
#pragma once

#include <mfc/controls.h>

#include <vector>

#define CLBN_CHKCHANGE 40

class CCheckListBox : public CListBox {
    DECLARE_DYNAMIC(CCheckListBox)
    DECLARE_MESSAGE_MAP()
public:
    CCheckListBox();
    ~CCheckListBox() override;
    // Owner drawn with strings, whatever the style asks.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) override;

    // BS_CHECKBOX, BS_AUTOCHECKBOX, BS_AUTO3STATE or BS_3STATE.
    void SetCheckStyle(UINT nStyle);
    UINT GetCheckStyle() const { return m_nStyle; }
    void SetCheck(int nIndex, int nCheck);
    int GetCheck(int nIndex) const;  // -1 for a bad index
    void Enable(int nIndex, BOOL bEnabled = TRUE);
    BOOL IsEnabled(int nIndex) const;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    // The next check of an item by the style (off → on → indeterminate with the 3-state styles),
    // then CLBN_CHKCHANGE to the parent.
    void toggle(int nIndex);

private:
    // The next check without telling; false for a disabled or absent item.
    bool flip(int nIndex);
    void tellCheckChange();

private:
    struct Check {
        int state = 0;
        bool enabled = true;
    };
    std::vector<Check> m_checks;
    UINT m_nStyle = BS_AUTOCHECKBOX;
    bool valid(int nIndex) const { return nIndex >= 0 && static_cast<size_t>(nIndex) < m_checks.size(); }
};
