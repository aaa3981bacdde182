// The environment sheet's page "詳細設定" (template 132): a check list of on/off settings (1007)
// that its observer fills. The list does not tick items by itself (BS_CHECKBOX); the page's
// controller turns a click or Space into a toggle of the setting.
#pragma once

#include "CPropertyPageBase.h"

#include <mfc/checklistbox.h>

class CSysSetDetailPage : public CPropertyPageBase {
    DECLARE_DYNCREATE(CSysSetDetailPage)
    DECLARE_MESSAGE_MAP()
public:
    enum { IDD = 132, IDC_CHECKLIST = 1007 };
    CSysSetDetailPage();
    ~CSysSetDetailPage() override;

    BOOL OnInitDialog() override;

    CCheckListBox m_checkList;

protected:
    afx_msg void OnSelChangeList();

private:
    int m_reserved1 = 0;
    int m_reserved2 = 0;
};
