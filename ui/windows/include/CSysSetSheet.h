// The environment settings sheet "環境設定": a property sheet whose big icon is the library's
// icon 289. Its pages are added by its window factory.
#pragma once

#include <mfc/afx.h>
#include <mfc/propsheet.h>

class CSysSetSheet : public CPropertySheet {
    DECLARE_DYNAMIC(CSysSetSheet)
    DECLARE_MESSAGE_MAP()
public:
    enum { IDI_SHEET = 289 };
    explicit CSysSetSheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CSysSetSheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CSysSetSheet() override;

    // The base's answer, after the icon is set.
    BOOL OnInitDialog() override;
};
