// The register view's rows given their texts a few pages at a time: a fill lists every drawing in
// its row (its row data and colour), the texts of the first five pages with it, and ticks the rows
// from the save list; a scroll that nears either end of the rows with texts fills the next page on
// that side. It sees the grid, the rows it keeps in RegisterRows and the filling of one row.
#pragma once

#include <vector>

class CVSFlexGrid;
class CommandParameter;
class IRoroz;
class RegisterRows;

class RegisterPageFill {
public:
    enum SCROLL_DIRECTION { SCROLL_UP = 0, SCROLL_DOWN = 1 };

    // What a fill needs of the view besides its grid.
    class Rows {
    public:
        // The row shows the drawing (null: a record that is gone): its texts when RegisterRows says
        // the row has them, its row data and colour; false when its texts cannot be made.
        virtual bool fillRow(IRoroz* object, long row) = 0;

    protected:
        ~Rows() = default;
    };

    explicit RegisterPageFill(RegisterRows& rows) : m_rows(rows) {}

    // One row per listed drawing, five pages of them with their texts; the ticks from the save
    // list row by row, or all at the end. False when a row's texts cannot be made.
    bool fill(CVSFlexGrid& grid, Rows& rows, const std::vector<unsigned int>& ids, bool tickEachRow);
    // ViewScroll's shown row ("ViewScroll") and its direction ("ViewScrollDirection"): the rows the
    // scroll nears given their texts when they have none yet.
    bool follow(CVSFlexGrid& grid, Rows& rows, CommandParameter* parameter);

private:
    bool fillNear(CVSFlexGrid& grid, Rows& rows, long row, SCROLL_DIRECTION direction);
    // Rows visible in one page (bottom minus top).
    static long page(CVSFlexGrid& grid);
    // Every row ticked as the save list has its drawing.
    static void tickSaved(CVSFlexGrid& grid);

    RegisterRows& m_rows;
};
