#include "CRepeatEditDlg.h"

#include "RepeatEditGrid.h"

#include <garnox/IRoroz.h>

#include <grid/GridEvent.h>
#include <grid/grid.h>
#include <win32/input.h>

namespace rp = tarrow::repeat;

CRepeatEditDlg::CRepeatEditDlg(UINT templateID, IRoroz* object, CWnd* pParent)
    : CDialog(templateID, pParent), m_object(object) {}

CRepeatEditDlg::~CRepeatEditDlg() = default;

void CRepeatEditDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SUMMARY, m_summary);
    DDX_Control(pDX, IDC_ADD, m_addButton);
    DDX_Control(pDX, IDC_DELETE, m_deleteButton);
    DDX_Control(pDX, IDC_GRID, m_grid);
}

BOOL CRepeatEditDlg::PreTranslateMessage(MSG* pMsg) {
    if (m_grid.GetSafeHwnd() != nullptr && rp::editKeys(m_grid, pMsg)) return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}

BOOL CRepeatEditDlg::OnControlEvent(UINT id, DISPID event, const std::vector<COleVariant>& args) {
    if (id != IDC_GRID) return FALSE;
    const rz::grid::GridEventArgs e(event, args);
    switch (event) {
    case rz::grid::kDblClick: OnDblClickCommentGrid(); return TRUE;
    case rz::grid::kSelChange: OnSelChangeCommentGrid(); return TRUE;
    case rz::grid::kClick: OnClickGrid(); return TRUE;
    case rz::grid::kAfterRowColChange: OnAfterSelChangeGrid(e.row, e.col, e.newRow, e.newCol); return TRUE;
    case rz::grid::kAfterEdit: OnAfterEditCommentGrid(e.row, e.col); return TRUE;
    case rz::grid::kComboDropDown: OnComboDropDownCommentGrid(e.row, e.col); return TRUE;
    case rz::grid::kComboCloseUp: OnComboCloseUpCommentGrid(e.row, e.col, e.flag); return TRUE;
    case rz::grid::kBeforeEdit:
    case rz::grid::kValidateEdit: return TRUE;
    default: return FALSE;
    }
}

void CRepeatEditDlg::OnClickGrid() {
    if (m_grid.GetCol() != 0) {
        setCellCondition(m_object->getID(), m_grid.GetRow());
        return;
    }
    m_grid.SetComboList("");
    m_grid.SetEditable(rp::kNoEdit);
}

void CRepeatEditDlg::OnAfterSelChangeGrid(long, long oldCol, long newRow, long newCol) {
    if (oldCol != 0 && newCol != 0) setCellCondition(m_object->getID(), newRow);
}

void CRepeatEditDlg::OnDblClickCommentGrid() {
    if (m_grid.GetMouseRow() == 0 || m_grid.GetMouseCol() != 1) return;
    rp::InputRule rule;
    if (rp::askInputRule(m_object, selectedElement(), rule) &&
        (rule.form == rp::kFreeText || rule.form == rp::kListOrTyped))
        m_grid.EditCell();
}

void CRepeatEditDlg::OnComboDropDownCommentGrid(long row, long col) {
    m_comboDropped = true;
    rp::comboDropDown(m_grid, row, col);
}

void CRepeatEditDlg::OnComboCloseUpCommentGrid(long, long, bool finish) {
    if (finish && GetAsyncKeyState(VK_ESCAPE) != 0) m_comboDropped = false;
}

void CRepeatEditDlg::OnAfterEditCommentGrid(long row, long col) { rp::afterEdit(m_grid, row, col, m_comboDropped); }
