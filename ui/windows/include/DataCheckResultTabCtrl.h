// The tab control of the check-result window (control 1060): one tab per page, the pages kept in
// tab order (not owned). Selecting a tab shows its page in the tab's client area less 20 pixels
// at the top and 5 on the other sides and hides the others.
#pragma once

#include <mfc/tabctrl.h>

#include <vector>

class DataCheckResultTabCtrl : public CTabCtrl {
    DECLARE_DYNCREATE(DataCheckResultTabCtrl)

public:
    enum { IDC_TAB = 1060 };

    DataCheckResultTabCtrl();
    ~DataCheckResultTabCtrl() override;

    // Appends the page; the tab of the same position is the caller's to insert.
    virtual void addPage(CWnd* page);
    // Forgets the page (one that could not be made).
    void removePage(CWnd* page);
    // Selects tab `index` and shows its page; false (nothing shown) for a position without a page.
    virtual bool showPage(int index);

    const std::vector<CWnd*>& getPages() const { return m_pages; }
    // The page's tab position; -1 for a page that is not here.
    int findPage(const CWnd* page) const;

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSelChange(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    std::vector<CWnd*> m_pages;
};
