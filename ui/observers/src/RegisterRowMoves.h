// The register view's rows after a move command: the moved drawing's row taken, neighbour by
// neighbour, to the row before the drawing it was moved before (or to the last shown row), its
// texts, tick, row data and colour with it; the current cell and the selection mark follow it.
// An edition that moves otherwise overrides moveRow. It sees the grid and the row colouring only.
#pragma once

class CVSFlexGrid;
class CommandParameter;

class RegisterRowMoves {
public:
    // What a move needs of the view besides its grid.
    class Rows {
    public:
        // The row's text colour for the drawing it shows now.
        virtual void setRowColor(unsigned int id, long row) = 0;

    protected:
        ~Rows() = default;
    };

    virtual ~RegisterRowMoves() = default;

    // FileMove's drawing ("IRoroz") before the one named by "RorozObjectID" (none: to the last
    // shown row); false when the drawing has no row. The grid repaints once, afterwards.
    bool follow(CVSFlexGrid& grid, Rows& rows, CommandParameter* parameter);

protected:
    // Moves the drawing of row `from` before the drawing of row `to` (-1: to the last shown row
    // `bottom`); the row it stands in now.
    virtual long moveRow(CVSFlexGrid& grid, Rows& rows, long from, long to, long bottom);
    // Rows a and b trade their texts, ticks, row data and colours.
    void changeRowData(CVSFlexGrid& grid, Rows& rows, long a, long b);
};
