#include "ProgressDlg.h"

#include <win32/progress.h>

ProgressDlg::ProgressDlg(CWnd* pParent) : CDialog(static_cast<UINT>(IDD), pParent) {}

ProgressDlg::~ProgressDlg() = default;

void ProgressDlg::setMessage(std::string message) {
    if (m_stcMessage.GetSafeHwnd() != nullptr) m_stcMessage.SetWindowText(message.c_str());
}

BOOL ProgressDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_pThread == nullptr) return FALSE;
    m_stcMessage.SubclassDlgItem(1094, this);
    m_progress.SubclassDlgItem(1003, this);
    if (!m_strTitle.empty()) SetWindowText(m_strTitle.c_str());
    m_bCancel = false;
    m_progress.SendMessage(PBM_SETSTEP, 1, 0);
    m_progress.SendMessage(PBM_SETRANGE32, 0, 100);
    return TRUE;
}

unsigned int ProgressDlg::stepIt(std::string message) {
    setMessage(std::move(message));
    if (m_progress.GetSafeHwnd() == nullptr) return 0;
    return static_cast<unsigned int>(m_progress.SendMessage(PBM_STEPIT, 0, 0));
}

void ProgressDlg::endDialog() {
    EndDialog(IDOK);
}

void ProgressDlg::OnCancel() {
    m_bCancel = true;
    setMessage("キャンセル処理中です。しばらくお待ちください。");
    EndDialog(IDCANCEL);
}
