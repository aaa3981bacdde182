// Whole rows of the register selected with the mouse: a press on the file-name column starts a
// drag from its row, the release marks the rows between (Shift extends what was selected before,
// Ctrl keeps it), a press on column 0 turns the row's tick over; several selected rows dragged
// by the grid move as one block.
#pragma once

#include <vector>

class CVSFlexGrid;

class RegisterRowSelection {
public:
    // The grid's selection noted and cleared, and the drag begun at the pressed row.
    void press(CVSFlexGrid* flex);
    // The rows the drag covered marked; the drag ends.
    void release(CVSFlexGrid* flex, short button, short shift);
    // The grid moves the selected rows before `row` as one block; `position` becomes `row`.
    static void moveAsBlock(CVSFlexGrid* flex, long row, long& position);

    // The pressed row (0 none, -1 below the last row) and whether a drag is under way; an
    // edition's own release reads and ends them.
    long& anchorRow() { return m_anchorRow; }
    bool& dragging() { return m_dragging; }

private:
    std::vector<long> m_selectedBefore;
    long m_anchorRow = 0;
    bool m_dragging = false;
};
