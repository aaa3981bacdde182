// The page "発注者情報" (template 133): the office's name (1006) and the person in charge
// (1002). No factory adds it to the sheet.
#pragma once

#include "CPropertyPageBase.h"

#include <mfc/afx.h>

class CSysSetOrderesInfoPage : public CPropertyPageBase {
    DECLARE_DYNCREATE(CSysSetOrderesInfoPage)
    DECLARE_MESSAGE_MAP()
public:
    enum { IDD = 133 };
    CSysSetOrderesInfoPage();
    ~CSysSetOrderesInfoPage() override;

    CString m_officeName;  // 1006
    CString m_personName;  // 1002

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnEditChange();
};
