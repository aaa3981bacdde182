#include "CDrawFileTypeChoiceDlg.h"

#include <tarrow/DrawFileTypeChoiceReceiver.h>

#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterOperator.h>

#include <exception>
#include <vector>

CDrawFileTypeChoiceDlg::CDrawFileTypeChoiceDlg(CWnd* parent) : CDialog(static_cast<UINT>(IDD), parent) {}

CDrawFileTypeChoiceDlg::~CDrawFileTypeChoiceDlg() = default;

BOOL CDrawFileTypeChoiceDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    setCaptions();
    m_nRadio = m_bSfc ? 0 : 1;
    CheckRadioButton(IDC_SFC, IDC_P21, m_nRadio == 0 ? IDC_SFC : IDC_P21);
    return TRUE;
}

void CDrawFileTypeChoiceDlg::setCaptions() {
    std::vector<MasterData> records;
    if (!DrawFileTypeChoiceReceiver::readChoiceSection(records)) {
        CommonFunction::errorLogging(DrawFileTypeChoiceReceiver::kSectionUnread);
        return;
    }
    for (const MasterData& record : records) {
        try {
            const std::string kind = record.getParam(CommonMasterOperator::DRT_DATA).toString();
            const int id = kind == "CAPTION_SFC" ? IDC_SFC : kind == "CAPTION_P21" ? IDC_P21 : 0;
            if (id != 0) SetDlgItemText(id, record.getParam(CommonMasterOperator::DRT_DISP).toString().c_str());
        } catch (const std::exception&) {
            // a record without the field names no caption
        }
    }
}

void CDrawFileTypeChoiceDlg::OnOK() {
    m_nRadio = GetCheckedRadioButton(IDC_SFC, IDC_P21) == IDC_P21 ? 1 : 0;
    m_bSfc = m_nRadio == 0;
    CDialog::OnOK();
}
