#include "CThumNailSettingDlg.h"

IMPLEMENT_DYNCREATE(CThumNailSettingDlg, CDialog)

namespace {

const long kRowHeight = 270;  // twips
const long kOrderWidth = 600;
const long kNameWidth = 2400;

}  // namespace

CThumNailSettingDlg::CThumNailSettingDlg(CWnd* pParent) : CDialog(static_cast<UINT>(IDD), pParent) {}

CThumNailSettingDlg::~CThumNailSettingDlg() = default;

BOOL CThumNailSettingDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (!m_list.SubclassDlgItem(1023, this) || !m_grid.SubclassDlgItem(1026, this) ||
        !m_btnAdd.SubclassDlgItem(1011, this) || !m_btnRemove.SubclassDlgItem(1010, this)) {
        return FALSE;
    }
    m_grid.SetRedraw(FALSE);
    m_grid.SetCols(2);
    m_grid.SetRows(kItemRows + 1);
    m_grid.SetFixedRows(1);
    m_grid.SetFixedCols(1);
    m_grid.SetColWidth(0, kOrderWidth);
    m_grid.SetColWidth(1, kNameWidth);
    m_grid.SetRedraw(TRUE);
    return TRUE;
}

void CThumNailSettingDlg::formatRow(long row) { m_grid.SetRowHeight(row, kRowHeight); }
