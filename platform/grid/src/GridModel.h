// The grid's table apart from its window: cells, rows and columns with their sizes and data, the
// settings that only some cells have, the current cell and block, and the edit lists. Rows carry
// their own settings, so moving, inserting and removing rows keeps each cell's look with it.
#pragma once

#include <grid/grid.h>
#include <mfc/olecontrol.h>
#include <win32/wingdi.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rz::grid {

// What a cell may have besides its text, kept only for cells that have it.
struct CellLook {
    HANDLE picture = nullptr;
    long pictureAlignment = -1;
    long checked = 0;               // 0 none, 1 on, 2 off
    COLORREF back = CLR_INVALID;
    COLORREF fore = CLR_INVALID;
    bool bold = false;
};

struct Row {
    std::vector<std::string> cells;
    long height = -1;               // twips; -1 the default
    COleVariant data;
    bool selected = false;
    bool subtotal = false;
    int outline = 0;
    std::unique_ptr<std::map<int, CellLook>> looks;
};

struct Column {
    long width = -1;                // twips; -1 the default
    bool hidden = false;
    bool merge = false;
    long alignment = kAlignLeftCenter;
    COleVariant data;
    std::string comboList;
};

// One entry of an edit list "#v;t|…".
struct ListEntry {
    std::string value;
    std::string text;
};
struct EditList {
    bool typing = false;            // a leading "|": a value may be typed
    std::vector<ListEntry> entries;
};
EditList parseEditList(const std::string& list);

class GridModel {
public:
    GridModel();

    long rows() const { return static_cast<long>(m_rows.size()); }
    long cols() const { return static_cast<long>(m_cols.size()); }
    void setRows(long count);
    void setCols(long count);
    long fixedRows() const { return m_fixedRows; }
    long fixedCols() const { return m_fixedCols; }
    bool setFixedRows(long count);
    bool setFixedCols(long count);

    bool validRow(long r) const { return r >= 0 && r < rows(); }
    bool validCol(long c) const { return c >= 0 && c < cols(); }
    bool validCell(long r, long c) const { return validRow(r) && validCol(c); }

    const std::string& text(long r, long c) const;
    void setText(long r, long c, std::string text);
    // "<a|b|>c": one column each, captions into row 0, "<" left, "^" centre, ">" right.
    void setFormatString(const std::string& format);
    const std::string& formatString() const { return m_format; }

    Row& row(long r) { return m_rows[static_cast<size_t>(r)]; }
    const Row& row(long r) const { return m_rows[static_cast<size_t>(r)]; }
    Column& col(long c) { return m_cols[static_cast<size_t>(c)]; }
    const Column& col(long c) const { return m_cols[static_cast<size_t>(c)]; }

    // The cell's settings, or null when it has none.
    const CellLook* look(long r, long c) const;
    CellLook& lookFor(long r, long c);
    // A setting of one cell; false for an unknown setting.
    bool cellSetting(long setting, long r, long c, COleVariant& value) const;
    bool setCellSetting(long setting, long r, long c, const COleVariant& value);

    // The first row from `start` whose data (col < 0) or text of column `col` equals the value; -1 none.
    long findRow(const COleVariant& value, long start, long col) const;

    void moveRow(long from, long to);
    void insertRow(long at, const std::string& text);
    void removeRow(long r);

    // The block's text: columns joined by the column separator, rows by the row separator.
    std::string clip(long r1, long c1, long r2, long c2) const;
    std::string colSeparator = "\t";
    std::string rowSeparator = "\r";

    long selectedCount() const;
    long selectedRow(long index) const;

    // The current cell and the block's far corner (-1 when there is none).
    long curRow = -1, curCol = -1, rowSel = -1, colSel = -1;
    long topRow = 0, leftCol = 0;
    long editable = 0;
    long selectionMode = 0;  // kSelectionFree, kSelectionByRow
    std::string comboList;
    bool redraw = true;
    COLORREF backColor = RGB(255, 255, 255);

private:
    std::vector<Row> m_rows;
    std::vector<Column> m_cols;
    long m_fixedRows = 1, m_fixedCols = 1;
    std::string m_format;
};

}  // namespace rz::grid
