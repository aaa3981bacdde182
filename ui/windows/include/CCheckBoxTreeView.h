// A tree whose items carry check states of their own, drawn by the tree as check boxes: 0 off,
// 1 on, 4 partly on (a group with some descendants on and some off), 2 and 3 fixed off and on
// for items the user cannot change. Checking an item passes its state down to every descendant
// and recomputes its ancestors. Items may carry a text record, their key.
#pragma once

#include <mfc/afx.h>

#include <map>

class CCheckBoxTreeView : public CTreeCtrl {
    DECLARE_DYNAMIC(CCheckBoxTreeView)
    DECLARE_MESSAGE_MAP()
public:
    CCheckBoxTreeView();
    ~CCheckBoxTreeView() override;

    // `updateParents` false leaves the ancestors' states for one recomputeStates afterwards (a
    // tree filled item by item then costs no scan of its groups per item).
    HTREEITEM insertItem(LPCTSTR text, HTREEITEM parent, HTREEITEM insertAfter, DWORD state, bool fixed,
                         bool updateParents = true);
    // Every group's state from its descendants, from the bottom up, as inserting item by item
    // would have left it.
    void recomputeStates();
    void setCheckState(HTREEITEM item, DWORD state, bool noPropagation = false);
    DWORD getCheckState(HTREEITEM item) const;
    DWORD getDisplayState(HTREEITEM item) const;
    void toggleItem(HTREEITEM item);
    void toggleClickedItem();
    HTREEITEM getClickedItem() const { return m_hCurrent; }
    HTREEITEM findItemByText(LPCTSTR text);
    HTREEITEM findItemByKey(LPCTSTR key);
    // The first record of an item stays; a later one is refused.
    void setItemData(HTREEITEM item, const CString& record);
    const CString* getItemData(HTREEITEM item) const;
    void deleteAllItemData();

    BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual void OnPaint();

protected:
    void setChildrenState(HTREEITEM item, DWORD state);
    void updateParentStates(HTREEITEM item);
    void scanChildStates(HTREEITEM item, bool& on, bool& off) const;
    bool isFixed(HTREEITEM item) const;

    afx_msg void OnClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult);

private:
    std::map<HTREEITEM, DWORD> m_checkStates;
    std::map<HTREEITEM, bool> m_fixed;
    std::map<HTREEITEM, CString> m_records;
    HTREEITEM m_hCurrent = nullptr;
    CPoint m_lastPoint;
};
