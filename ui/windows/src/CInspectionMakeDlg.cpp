#include "CInspectionMakeDlg.h"

#include <mfc/winapp.h>
#include <win32/commctrl.h>
#include <win32/listview.h>

IMPLEMENT_DYNCREATE(CInspectionMakeDlg, CDialog)

BEGIN_MESSAGE_MAP(CInspectionMakeDlg, CDialog)
ON_BN_CLICKED(1004, &CInspectionMakeDlg::OnDefault)
END_MESSAGE_MAP()

namespace {

const int kUpImage = 116, kDownImage = 115;
// the check column and the header row, in twips
const long kCheckWidth = 600;

}  // namespace

CInspectionMakeDlg::CInspectionMakeDlg(CWnd* pParent) : CDialog(static_cast<UINT>(IDD), pParent) {}

// the move buttons own their images
CInspectionMakeDlg::~CInspectionMakeDlg() = default;

BOOL CInspectionMakeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    struct Bind {
        CWnd* control;
        int id;
    } binds[] = {{&m_list, 1018},         {&m_tab, 1014},        {&m_btnUp, 1019},   {&m_btnDown, 1020},
                 {&m_btnSelectAll, 1012}, {&m_btnDefault, 1004}, {&m_chkSort, 1011}, {&m_chkSave, 1010},
                 {&m_btnExecute, 1015},   {&m_progress, 1003},   {&m_grid, 1045}};
    for (const Bind& bind : binds) {
        if (!bind.control->SubclassDlgItem(static_cast<UINT>(bind.id), this)) return FALSE;
    }
    initControls();
    return TRUE;
}

void CInspectionMakeDlg::initControls() {
    HINSTANCE module = AfxGetResourceHandle();
    SetIcon(::LoadIcon(module, MAKEINTRESOURCE(IDI_BIG)), TRUE);
    m_upImage = CreateMappedBitmap(module, kUpImage, 0, nullptr, 0);
    m_downImage = CreateMappedBitmap(module, kDownImage, 0, nullptr, 0);
    // the images' light grey (0xC0C0C0) became the button face in the mapping: that is their
    // transparent colour now
    const COLORREF transparent = GetSysColor(COLOR_BTNFACE);
    m_btnUp.SetBitmaps(m_upImage, transparent);
    m_btnUp.SetFlat(FALSE);
    m_btnDown.SetBitmaps(m_downImage, transparent);
    m_btnDown.SetFlat(FALSE);

    // a header row, the check column and the item names; a click edits a check cell
    m_grid.SetRedraw(FALSE);
    m_grid.SetCols(2);
    m_grid.SetRows(1);
    m_grid.SetFixedCols(0);
    m_grid.SetFixedRows(1);
    m_grid.SetFormatString("^表示|<項目名");
    m_grid.SetColWidth(0, kCheckWidth);
    m_grid.SetEditable(2);
    m_grid.SetRedraw(TRUE);

    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
}

void CInspectionMakeDlg::OnDefault() {}
