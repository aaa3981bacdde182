#include "CThumNailSettingDlg.h"

#include <brume/IMaster.h>
#include <brume/MasterData.h>
#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/RorozNumbers.h>

#include <win32/window.h>

#include <cstdlib>

IMPLEMENT_DYNCREATE(CThumNailSettingDlg, CDialog)

namespace {

const long kHeaderHeight = 300;  // twips
const long kRowHeight = 270;
const long kOrderWidth = 500;
const long kNameWidth = 2400;

}  // namespace

CThumNailSettingDlg::CThumNailSettingDlg(CWnd* pParent) : CDialog(static_cast<UINT>(IDD), pParent) {}

CThumNailSettingDlg::~CThumNailSettingDlg() = default;

long CThumNailSettingDlg::readItemMaximum() {
    try {
        IMaster* common = CommonFunction::getCommonMaster(MASTER_COMMON);
        if (common == nullptr) return kDefaultItemRows;
        CommonMasterOperator records(common, false);
        if (!records.initData()) return kDefaultItemRows;
        for (unsigned int i = 1; i <= records.getCount(); ++i) {
            MasterData record = records.indexOf(i);
            if (record.getParam(CommonMasterOperator::DRT_TARGET).text() == "サムネール表示最大")
                return std::atol(record.getParam(CommonMasterOperator::DRT_DATA).text().c_str());
        }
    } catch (...) {
        // an unreadable master leaves the usual four
    }
    return kDefaultItemRows;
}

BOOL CThumNailSettingDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (!m_list.SubclassDlgItem(1023, this) || !m_grid.SubclassDlgItem(1026, this) ||
        !m_btnAdd.SubclassDlgItem(1011, this) || !m_btnRemove.SubclassDlgItem(1010, this)) {
        return FALSE;
    }
    initControls();
    return TRUE;
}

void CThumNailSettingDlg::initControls() {
    long maximum = readItemMaximum();
    if (maximum < 0) maximum = 0;
    m_grid.SetRedraw(FALSE);
    m_grid.SetCols(2);
    m_grid.SetRows(maximum + 1);
    m_grid.SetFixedRows(1);
    m_grid.SetFixedCols(1);
    m_grid.SetColWidth(0, kOrderWidth);
    m_grid.SetColWidth(1, kNameWidth);
    m_grid.SetRowHeight(0, kHeaderHeight);
    m_grid.SetRedraw(TRUE);

    // a header row and one row per item; a grid that shrinks keeps its bottom edge
    int dpi = 96;
    {
        CClientDC dc(this);
        dpi = dc.GetDeviceCaps(LOGPIXELSY);
    }
    const int height =
        ::MulDiv(dpi, static_cast<int>(maximum * kRowHeight + kHeaderHeight), 1440) + 2 * ::GetSystemMetrics(SM_CYEDGE);
    CRect area;
    m_grid.GetWindowRect(&area);
    ScreenToClient(&area);
    const int top = area.bottom - height;
    m_grid.MoveWindow(area.left, top, area.Width(), height);
}

void CThumNailSettingDlg::formatRow(long row) { m_grid.SetRowHeight(row, kRowHeight); }
