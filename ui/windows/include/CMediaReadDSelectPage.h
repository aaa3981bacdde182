// Page 8 of the reading wizard, the drawing-check settings (template 148): the responsible
// parties 1051 to 1054, the checker's own settings 1041, and the tree of work kinds 1003 that the
// page's tree controller makes and the factory hands it. The buttons are the controller's.
#pragma once

#include "CCheckBoxTreeView.h"

#include <mfc/afx.h>
#include <mfc/propsheet.h>

class CMediaReadDSelectPage : public CPropertyPageEx {
    DECLARE_DYNCREATE(CMediaReadDSelectPage)
public:
    enum { IDD = 148 };
    CMediaReadDSelectPage();
    ~CMediaReadDSelectPage() override;
    BOOL OnSetActive() override;
    // The work-kind tree; not owned.
    void setTreeView(CCheckBoxTreeView* tree) { m_pTree = tree; }
    CCheckBoxTreeView* getTreeView() const { return m_pTree; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnButton();
    DECLARE_MESSAGE_MAP()

private:
    CCheckBoxTreeView* m_pTree = nullptr;
};
