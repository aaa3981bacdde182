#include "CSelectDrawingGrid.h"

#include <grid/GridEvent.h>

IMPLEMENT_DYNAMIC(CSelectDrawingGrid, CVSFlexGrid)

namespace {
constexpr long kCheckColumn = 3;
constexpr long kSpaceKey = 32;
}  // namespace

CSelectDrawingGrid::CSelectDrawingGrid() = default;
CSelectDrawingGrid::~CSelectDrawingGrid() = default;

void CSelectDrawingGrid::setRowCheck(long row, long state) { m_checks[row] = state; }

long CSelectDrawingGrid::getRowCheck(long row) const {
    auto found = m_checks.find(row);
    return found != m_checks.end() ? found->second : 0;
}

BOOL CSelectDrawingGrid::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_MBUTTONDOWN || pMsg->message == WM_RBUTTONDOWN) return TRUE;
    return CVSFlexGrid::PreTranslateMessage(pMsg);
}

void CSelectDrawingGrid::toggleCurrentRow() {
    const long row = GetRow();
    auto found = m_checks.find(row);
    if (found == m_checks.end()) return;
    found->second = found->second == rz::grid::kChecked ? rz::grid::kUnchecked : rz::grid::kChecked;
    SetCell(rz::grid::kCellChecked, row, kCheckColumn, row, kCheckColumn, COleVariant::i4(found->second));
}

BOOL CSelectDrawingGrid::OnControlEvent(UINT, DISPID event, const std::vector<COleVariant>& args) {
    // the owner hears of every event as well
    rz::grid::GridEventArgs e(event, args);
    if (event == rz::grid::kClick) {
        toggleCurrentRow();
    } else if (event == rz::grid::kKeyUp && e.count > 0 && e.key == kSpaceKey) {
        toggleCurrentRow();
    } else if (event == rz::grid::kBeforeRowColChange && e.count >= 5 && e.newCol == 0 && !m_editEnable) {
        e.flag = true;
        e.answer();
    }
    return FALSE;
}
