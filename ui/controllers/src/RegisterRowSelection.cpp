#include "RegisterRowSelection.h"

#include <grid/VSFlexGrid.h>
#include <grid/grid.h>

#include <algorithm>

void RegisterRowSelection::press(CVSFlexGrid* flex) {
    m_anchorRow = 0;
    m_dragging = false;
    if (flex == nullptr || flex->GetMouseRow() > flex->GetRows()) return;
    m_selectedBefore.clear();
    for (long row = 0; row < flex->GetRows(); ++row) {
        if (!flex->GetIsSelected(row)) continue;
        flex->SetIsSelected(row, FALSE);
        m_selectedBefore.push_back(row);
    }
    const long row = flex->GetMouseRow(), column = flex->GetMouseCol();
    if (row == 0) return;
    if (row < 0) {
        m_anchorRow = -1;
        return;
    }
    if (column == 1) {
        flex->SetIsSelected(row, TRUE);
        m_dragging = true;
        m_anchorRow = row;
    } else if (column == 0) {
        const bool ticked = flex->GetCell(rz::grid::kCellChecked, row, 0, row, 0).deref().asLong() == rz::grid::kChecked;
        flex->SetCell(rz::grid::kCellChecked, row, 0, row, 0,
                      COleVariant::i4(ticked ? rz::grid::kUnchecked : rz::grid::kChecked));
    }
}

void RegisterRowSelection::release(CVSFlexGrid* flex, short button, short shift) {
    if (!m_dragging || flex == nullptr) return;
    const long m = flex->GetMouseRow(), column = flex->GetMouseCol(), a = m_anchorRow;
    auto mark = [&](long from, long to) {
        for (long row = std::min(from, to); row <= std::max(from, to); ++row)
            if (row >= 1 && row < flex->GetRows()) flex->SetIsSelected(row, TRUE);
    };
    if (m >= 0 && m < a) {
        mark(m, a);
    } else if (m == a && shift == 1 && column == 1) {
        // with nothing selected before there is nothing to extend: the clicked row alone
        if (m_selectedBefore.empty()) mark(a, a);
        else mark(m_selectedBefore.front(), std::max(a, flex->GetRow()));
    } else if (button != 2) {
        if (a == -1) {
            for (long row = 1; row < flex->GetRows(); ++row) flex->SetIsSelected(row, FALSE);
        } else if (shift == 2) {
            for (long row : m_selectedBefore) flex->SetIsSelected(row, TRUE);
        } else if (m >= a) {
            mark(a, m);
        }
    }
    flex->SetRedraw(TRUE);
    m_anchorRow = 0;
    m_dragging = false;
}

void RegisterRowSelection::moveAsBlock(CVSFlexGrid* flex, long row, long& position) {
    if (flex == nullptr) return;
    const long n = flex->GetSelectedRows();
    if (n <= 1) return;
    const long last = flex->GetRows() - 1;
    for (long i = 0; i < n; ++i) {
        const long selected = flex->GetSelectedRow(0);
        flex->SetRowPosition(selected, last);
        if (selected < position) --position;
    }
    if (position > row) ++position;
    for (long i = 0; i < n; ++i) flex->SetRowPosition(last, position);
    position = row;
}
