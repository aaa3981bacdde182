#include "CInspectionOutputDlg.h"

IMPLEMENT_DYNCREATE(CInspectionOutputDlg, CDialog)

BEGIN_MESSAGE_MAP(CInspectionOutputDlg, CDialog)
    ON_BN_CLICKED(1013, &CInspectionOutputDlg::OnListAdd)
END_MESSAGE_MAP()

CInspectionOutputDlg::CInspectionOutputDlg(CWnd* pParent) : CDialog(static_cast<UINT>(IDD), pParent) {}

CInspectionOutputDlg::~CInspectionOutputDlg() = default;

BOOL CInspectionOutputDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetIcon(::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_BIG)), TRUE);
    struct Bind {
        CWnd* control;
        int id;
    } binds[] = {{&m_btnExecute, 1018}, {&m_chkListAdd, 1013}, {&m_chkFileSave, 1010}, {&m_chkRedInfo, 1017},
                 {&m_chkTagInfo, 1016}, {&m_rdoOption2, 1015}, {&m_rdoOption1, 1014}, {&m_chkSendMail, 1040},
                 {&m_progress, 1003}};
    for (const Bind& bind : binds) {
        if (!bind.control->SubclassDlgItem(static_cast<UINT>(bind.id), this)) return FALSE;
    }
    return TRUE;
}

void CInspectionOutputDlg::enableListChoices() {
    const BOOL on = m_chkListAdd.GetCheck() == BST_CHECKED ? TRUE : FALSE;
    for (CButton* choice : {&m_rdoOption1, &m_rdoOption2, &m_chkTagInfo, &m_chkRedInfo}) choice->EnableWindow(on);
}

void CInspectionOutputDlg::OnListAdd() { enableListChoices(); }

void CInspectionOutputDlg::OnOK() {
    if (m_bAutoOutput) {
        EndModalLoop(IDOK);
        return;
    }
    CDialog::OnOK();
}

void CInspectionOutputDlg::OnCancel() {
    if (m_bAutoOutput) {
        EndModalLoop(IDCANCEL);
        return;
    }
    CDialog::OnCancel();
}
