#include "CSysSetOrderesInfoPage.h"

#include <mfc/dialog.h>
#include <win32/edit.h>

IMPLEMENT_DYNCREATE(CSysSetOrderesInfoPage, CPropertyPageBase)

BEGIN_MESSAGE_MAP(CSysSetOrderesInfoPage, CPropertyPageBase)
ON_CONTROL(EN_CHANGE, 1002, &CSysSetOrderesInfoPage::OnEditChange)
ON_CONTROL(EN_CHANGE, 1006, &CSysSetOrderesInfoPage::OnEditChange)
END_MESSAGE_MAP()

CSysSetOrderesInfoPage::CSysSetOrderesInfoPage() : CPropertyPageBase(static_cast<UINT>(IDD)) {}

CSysSetOrderesInfoPage::~CSysSetOrderesInfoPage() = default;

void CSysSetOrderesInfoPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPageBase::DoDataExchange(pDX);
    DDX_Text(pDX, 1006, m_officeName);
    DDX_Text(pDX, 1002, m_personName);
}

void CSysSetOrderesInfoPage::OnEditChange() {}
