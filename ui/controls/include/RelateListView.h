// The related-files pane of a file-list window: a view that keeps the list control it is given
// sized to its client area. RelateListCtrl is that list (control 1059): report style, one column.
#pragma once

#include <mfc/afx.h>

class RelateListCtrl : public CListCtrl {
    DECLARE_DYNAMIC(RelateListCtrl)
public:
    RelateListCtrl();
    ~RelateListCtrl() override;
};

class RelateListView : public CView {
    DECLARE_DYNCREATE(RelateListView)
    DECLARE_MESSAGE_MAP()
public:
    RelateListView();
    ~RelateListView() override;

    virtual void setListCtrl(CWnd* pWnd);
    virtual CWnd* getListCtrl();

protected:
    void OnDraw(CDC* pDC) override;
    afx_msg void OnSize(UINT nType, int cx, int cy);

private:
    CWnd* m_pListCtrl = nullptr;
};
