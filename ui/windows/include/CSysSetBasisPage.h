// The page "基本設定" (template 131): copying every delivery to the disk and where to, and a
// limit on the number of check errors (hidden). No factory adds it to the sheet.
#pragma once

#include "CPropertyPageBase.h"

#include <mfc/afx.h>

class CSysSetBasisPage : public CPropertyPageBase {
    DECLARE_DYNCREATE(CSysSetBasisPage)
    DECLARE_MESSAGE_MAP()
public:
    enum { IDD = 131 };
    CSysSetBasisPage();
    ~CSysSetBasisPage() override;

    int m_alwaysCopy = 0;  // 1000
    CString m_storagePath;  // 1001
    int m_limitErrors = 0;  // 1002
    CString m_errorLimit;  // 1003, at most 5 characters

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnAlwaysCopy();
    afx_msg void OnLimitErrors();
    afx_msg void OnEditChange();
};
