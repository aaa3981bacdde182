// The view of the check-result window: its tab control fills it. The view does not own the tab
// control (a child window of its own).
#pragma once

#include <mfc/view.h>

class DataCheckResultTabCtrl;

class DataCheckResultView : public CView {
    DECLARE_DYNCREATE(DataCheckResultView)

public:
    DataCheckResultView();
    ~DataCheckResultView() override;

    virtual void setTabCtrl(DataCheckResultTabCtrl* tab);
    virtual DataCheckResultTabCtrl* getTabCtrl();

    void OnInitialUpdate() override;

protected:
    void OnDraw(CDC* pDC) override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    DataCheckResultTabCtrl* m_pTab = nullptr;
};
