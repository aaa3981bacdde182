#include "CTableOutputDlg.h"

IMPLEMENT_DYNCREATE(CTableOutputDlg, CDialog)

BEGIN_MESSAGE_MAP(CTableOutputDlg, CDialog)
    ON_BN_CLICKED(1011, &CTableOutputDlg::OnSelectAll)
END_MESSAGE_MAP()

CTableOutputDlg::CTableOutputDlg(CWnd* pParent) : CDialog(static_cast<UINT>(IDD), pParent) {}

CTableOutputDlg::~CTableOutputDlg() = default;

BOOL CTableOutputDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetIcon(::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_BIG)), TRUE);
    if ((m_fileList != nullptr && !m_fileList->SubclassDlgItem(1037, this)) ||
        !m_btnSelectAll.SubclassDlgItem(1011, this) || !m_chkSave.SubclassDlgItem(1010, this) ||
        !m_btnExecute.SubclassDlgItem(1019, this) || !m_progress.SubclassDlgItem(1003, this)) {
        return FALSE;
    }
    // a click ticks through the list's controller
    if (m_fileList != nullptr) m_fileList->setCheckStyle();
    return TRUE;
}

void CTableOutputDlg::checkAllFiles() {
    if (m_fileList != nullptr && m_fileList->GetSafeHwnd() != nullptr) m_fileList->checkAll();
}

void CTableOutputDlg::OnSelectAll() { checkAllFiles(); }
