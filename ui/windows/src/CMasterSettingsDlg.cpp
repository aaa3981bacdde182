#include "CMasterSettingsDlg.h"

#include <tarrow/ResourceHandleGuard.h>

#include <mfc/winapp.h>
#include <win32/window.h>

CMasterSettingsDlg::CMasterSettingsDlg(UINT nIDTemplate, CWnd* pParent) : CSizeGripDialog(nIDTemplate, pParent) {}

CMasterSettingsDlg::~CMasterSettingsDlg() = default;

void CMasterSettingsDlg::startControls(const char* caption, UINT iconID, COutlineTree& guidelineTree) {
    {
        tarrow::ResourceHandleGuard resources;
        if (HICON icon = LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(iconID)))
            SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    }
    SetWindowText(caption);
    recordMinimumSize();
    m_textBrush.CreateSolidBrush(m_textBkColor);
    m_categoryTree.SubclassDlgItem(1001, this);
    guidelineTree.SubclassDlgItem(1005, this);
    m_info.SubclassDlgItem(1007, this);
    m_grid.SubclassDlgItem(1044, this);
    m_btnDefault.SubclassDlgItem(1004, this);
    m_btnApply.SubclassDlgItem(1003, this);
    if (m_grid.GetSafeHwnd() != nullptr) {
        m_grid.SetRows(1);
        m_grid.SetFixedRows(1);
        m_grid.SetRowHeight(0, 500);
    }
}

HBRUSH CMasterSettingsDlg::textGround(CDC* pDC) {
    pDC->SetBkColor(m_textBkColor);
    return static_cast<HBRUSH>(m_textBrush.GetSafeHandle());
}

void CMasterSettingsDlg::resetGrid() {
    if (m_grid.GetSafeHwnd() != nullptr) m_grid.SetRows(1);
}

void CMasterSettingsDlg::loadCellText(long row, long col) {
    m_cellText = m_grid.GetSafeHwnd() != nullptr ? m_grid.GetTextMatrix(row, col) : CString();
}
