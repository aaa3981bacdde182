#include "CSysSetDetailPage.h"

#include <win32/listbox.h>

IMPLEMENT_DYNCREATE(CSysSetDetailPage, CPropertyPageBase)

BEGIN_MESSAGE_MAP(CSysSetDetailPage, CPropertyPageBase)
ON_CONTROL(LBN_SELCHANGE, 1007, &CSysSetDetailPage::OnSelChangeList)
END_MESSAGE_MAP()

CSysSetDetailPage::CSysSetDetailPage() : CPropertyPageBase(static_cast<UINT>(IDD)) {
    (void)m_reserved1;
    (void)m_reserved2;
}

CSysSetDetailPage::~CSysSetDetailPage() = default;

BOOL CSysSetDetailPage::OnInitDialog() {
    CDialog::OnInitDialog();
    if (!m_checkList.SubclassDlgItem(IDC_CHECKLIST, this)) return FALSE;
    m_checkList.SetCheckStyle(BS_CHECKBOX);
    return TRUE;
}

void CSysSetDetailPage::OnSelChangeList() {}
