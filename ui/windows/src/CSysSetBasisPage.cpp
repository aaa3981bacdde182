#include "CSysSetBasisPage.h"

#include <mfc/dialog.h>
#include <win32/edit.h>

IMPLEMENT_DYNCREATE(CSysSetBasisPage, CPropertyPageBase)

BEGIN_MESSAGE_MAP(CSysSetBasisPage, CPropertyPageBase)
ON_BN_CLICKED(1000, &CSysSetBasisPage::OnAlwaysCopy)
ON_BN_CLICKED(1002, &CSysSetBasisPage::OnLimitErrors)
ON_CONTROL(EN_CHANGE, 1001, &CSysSetBasisPage::OnEditChange)
ON_CONTROL(EN_CHANGE, 1003, &CSysSetBasisPage::OnEditChange)
END_MESSAGE_MAP()

CSysSetBasisPage::CSysSetBasisPage() : CPropertyPageBase(static_cast<UINT>(IDD)) {}

CSysSetBasisPage::~CSysSetBasisPage() = default;

void CSysSetBasisPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPageBase::DoDataExchange(pDX);
    DDX_Check(pDX, 1000, m_alwaysCopy);
    DDX_Text(pDX, 1001, m_storagePath);
    DDX_Check(pDX, 1002, m_limitErrors);
    DDX_Text(pDX, 1003, m_errorLimit);
    DDV_MaxChars(pDX, m_errorLimit, 5);
}

void CSysSetBasisPage::OnAlwaysCopy() {
    const BOOL on = IsDlgButtonChecked(1000) == BST_CHECKED ? TRUE : FALSE;
    for (int id : {1001, 3}) {
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(on);
    }
}

void CSysSetBasisPage::OnLimitErrors() {
    const BOOL on = IsDlgButtonChecked(1002) == BST_CHECKED ? TRUE : FALSE;
    if (CWnd* control = GetDlgItem(1003)) control->EnableWindow(on);
}

void CSysSetBasisPage::OnEditChange() {}
