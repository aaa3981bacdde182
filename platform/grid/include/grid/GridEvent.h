// One grid event's arguments (grid/grid.h lists each event's), read once by the sink: the cell,
// the new cell of a move, the mouse, the key, and the flag or position the sink may set, which
// answer() writes back to the grid. An absent argument reads as 0 (false).
#pragma once

#include <grid/grid.h>

#include <cstddef>
#include <vector>

namespace rz::grid {

struct GridEventArgs {
    // Reads `args` by the layout of `event`.
    GridEventArgs(DISPID event, const std::vector<COleVariant>& args);

    DISPID event;
    size_t count;  // how many arguments the grid passed
    // the cell of an edit or a list; the old cell of a move; the old top row and left column of a scroll
    long row = 0, col = 0;
    // the new cell of a move; the new top row and left column of a scroll
    long newRow = 0, newCol = 0;
    // kBeforeMouseDown, kMouseDown, kMouseUp: button, shift and position in twips; kKeyUp: key and shift
    short button = 0, shift = 0, key = 0;
    float x = 0.0f, y = 0.0f;
    // a cancel (kBeforeMouseDown, kBeforeRowColChange, kBeforeEdit, kValidateEdit) or a finish
    // (kComboCloseUp)
    bool flag = false;
    bool hasFlag = false;  // the event carries the flag and the grid passed it
    // kBeforeMoveRow: where the row goes
    long position = 0;

    // Writes the flag (or the position) back where the grid passed a reference.
    void answer() const;

private:
    const std::vector<COleVariant>& m_args;
    size_t m_flagAt;
};

}  // namespace rz::grid
