#include <grid/VSFlexGrid.h>

using namespace rz::grid;

IMPLEMENT_DYNAMIC(CVSFlexGrid, COleControlHost)

namespace {
COleVariant i4(long v) { return COleVariant::i4(v); }
COleVariant str(LPCTSTR v) { return COleVariant::str(v != nullptr ? v : ""); }
}  // namespace

COleVariant CVSFlexGrid::call(DISPID id, std::initializer_list<COleVariant> args) {
    if (args.size() == 0) {
        static const std::vector<COleVariant> none;
        return call(id, none);
    }
    constexpr size_t kLevels = 8;
    struct Levels {
        std::vector<COleVariant> held[kLevels];
        size_t depth = 0;
    };
    thread_local Levels levels;
    Levels& mine = levels;
    if (mine.depth >= kLevels) return call(id, std::vector<COleVariant>(args));
    struct Level {
        explicit Level(size_t& d) : d_(d) { ++d_; }
        ~Level() { --d_; }
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;
        size_t& d_;
    } level(mine.depth);
    std::vector<COleVariant>& held = mine.held[mine.depth - 1];
    // assigned in place: the vector and its strings keep their storage from the calls before
    held.assign(args);
    return call(id, held);
}

COleVariant CVSFlexGrid::call(DISPID id, const std::vector<COleVariant>& args) {
    COleVariant result;
    if (!InvokeHelper(id, args, result)) throw COleCallException(kOleCallRefused, kGridIid);
    return result;
}

BOOL CVSFlexGrid::Create(LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CreateControl(kGridClsid, lpszWindowName, dwStyle, rect, pParentWnd, nID);
}

long CVSFlexGrid::GetRows() { return call(kRows).asLong(); }
void CVSFlexGrid::SetRows(long value) { call(kSetRows, {i4(value)}); }
long CVSFlexGrid::GetCols() { return call(kCols).asLong(); }
void CVSFlexGrid::SetCols(long value) { call(kSetCols, {i4(value)}); }
long CVSFlexGrid::GetFixedRows() { return call(kFixedRows).asLong(); }
void CVSFlexGrid::SetFixedRows(long value) { call(kSetFixedRows, {i4(value)}); }
long CVSFlexGrid::GetFixedCols() { return call(kFixedCols).asLong(); }
void CVSFlexGrid::SetFixedCols(long value) { call(kSetFixedCols, {i4(value)}); }
CString CVSFlexGrid::GetTextMatrix(long row, long col) { return call(kTextMatrix, {i4(row), i4(col)}).strVal.c_str(); }
void CVSFlexGrid::SetTextMatrix(long row, long col, LPCTSTR text) { call(kSetTextMatrix, {i4(row), i4(col), str(text)}); }
CString CVSFlexGrid::GetFormatString() { return call(kFormatString).strVal.c_str(); }
void CVSFlexGrid::SetFormatString(LPCTSTR format) { call(kSetFormatString, {str(format)}); }
long CVSFlexGrid::GetColWidth(long col) { return call(kColWidth, {i4(col)}).asLong(); }
void CVSFlexGrid::SetColWidth(long col, long twips) { call(kSetColWidth, {i4(col), i4(twips)}); }
long CVSFlexGrid::GetRowHeight(long row) { return call(kRowHeight, {i4(row)}).asLong(); }
void CVSFlexGrid::SetRowHeight(long row, long twips) { call(kSetRowHeight, {i4(row), i4(twips)}); }
BOOL CVSFlexGrid::GetColHidden(long col) { return call(kColHidden, {i4(col)}).asBool(); }
void CVSFlexGrid::SetColHidden(long col, BOOL hidden) { call(kSetColHidden, {i4(col), COleVariant::boolean(hidden)}); }
void CVSFlexGrid::AutoSize(long col1, long col2) { call(kAutoSize, {i4(col1), i4(col2)}); }
BOOL CVSFlexGrid::GetMergeCol(long col) { return call(kMergeCol, {i4(col)}).asBool(); }
void CVSFlexGrid::SetMergeCol(long col, BOOL merge) { call(kSetMergeCol, {i4(col), COleVariant::boolean(merge)}); }
BOOL CVSFlexGrid::GetRedraw() { return call(kRedraw).asBool(); }
void CVSFlexGrid::SetRedraw(BOOL redraw) { call(kSetRedraw, {COleVariant::boolean(redraw)}); }
long CVSFlexGrid::GetColAlignment(long col) { return call(kColAlignment, {i4(col)}).asLong(); }
void CVSFlexGrid::SetColAlignment(long col, long alignment) { call(kSetColAlignment, {i4(col), i4(alignment)}); }
void CVSFlexGrid::SetBackColor(unsigned long color) { call(kSetBackColor, {i4(static_cast<long>(color))}); }

COleVariant CVSFlexGrid::GetCell(long setting, long row1, long col1, long row2, long col2) {
    return call(kCell, {i4(setting), i4(row1), i4(col1), i4(row2), i4(col2)});
}
void CVSFlexGrid::SetCell(long setting, long row1, long col1, long row2, long col2, const COleVariant& value) {
    call(kSetCell, {i4(setting), i4(row1), i4(col1), i4(row2), i4(col2), value});
}
COleVariant CVSFlexGrid::GetRowData(long row) { return call(kRowData, {i4(row)}); }
void CVSFlexGrid::SetRowData(long row, const COleVariant& value) { call(kSetRowData, {i4(row), value}); }
COleVariant CVSFlexGrid::GetColData(long col) { return call(kColData, {i4(col)}); }
void CVSFlexGrid::SetColData(long col, const COleVariant& value) { call(kSetColData, {i4(col), value}); }
long CVSFlexGrid::FindRow(const COleVariant& value, long start, long col) {
    std::vector<COleVariant> args{value};
    if (start >= 0) args.push_back(i4(start));
    else args.push_back(COleVariant());
    args.push_back(i4(col));
    return call(kFindRow, args).asLong();
}

long CVSFlexGrid::GetRow() { return call(kRow).asLong(); }
void CVSFlexGrid::SetRow(long value) { call(kSetRow, {i4(value)}); }
long CVSFlexGrid::GetCol() { return call(kCol).asLong(); }
void CVSFlexGrid::SetCol(long value) { call(kSetCol, {i4(value)}); }
long CVSFlexGrid::GetRowSel() { return call(kRowSel).asLong(); }
void CVSFlexGrid::SetRowSel(long value) { call(kSetRowSel, {i4(value)}); }
long CVSFlexGrid::GetColSel() { return call(kColSel).asLong(); }
void CVSFlexGrid::SetColSel(long value) { call(kSetColSel, {i4(value)}); }
long CVSFlexGrid::GetTopRow() { return call(kTopRow).asLong(); }
void CVSFlexGrid::SetTopRow(long value) { call(kSetTopRow, {i4(value)}); }
long CVSFlexGrid::GetLeftCol() { return call(kLeftCol).asLong(); }
void CVSFlexGrid::SetLeftCol(long value) { call(kSetLeftCol, {i4(value)}); }
long CVSFlexGrid::GetBottomRow() { return call(kBottomRow).asLong(); }
long CVSFlexGrid::GetMouseRow() { return call(kMouseRow).asLong(); }
long CVSFlexGrid::GetMouseCol() { return call(kMouseCol).asLong(); }
void CVSFlexGrid::Select(long row, long col, long rowSel, long colSel) { call(kSelect, {i4(row), i4(col), i4(rowSel), i4(colSel)}); }
void CVSFlexGrid::ShowCell(long row, long col) { call(kShowCell, {i4(row), i4(col)}); }
BOOL CVSFlexGrid::GetIsSelected(long row) { return call(kIsSelected, {i4(row)}).asBool(); }
void CVSFlexGrid::SetIsSelected(long row, BOOL selected) { call(kSetIsSelected, {i4(row), COleVariant::boolean(selected)}); }
long CVSFlexGrid::GetSelectedRows() { return call(kSelectedRows).asLong(); }
long CVSFlexGrid::GetSelectedRow(long index) { return call(kSelectedRow, {i4(index)}).asLong(); }
void CVSFlexGrid::SetRowPosition(long row, long position) { call(kRowPosition, {i4(row), i4(position)}); }
void CVSFlexGrid::AddItem(LPCTSTR item, long index) {
    if (index < 0) call(kAddItem, {str(item)});
    else call(kAddItem, {str(item), i4(index)});
}
void CVSFlexGrid::RemoveItem(long index) { call(kRemoveItem, {i4(index)}); }
CString CVSFlexGrid::GetClipSeparators() { return call(kClipSeparators).strVal.c_str(); }
void CVSFlexGrid::SetClipSeparators(LPCTSTR separators) { call(kSetClipSeparators, {str(separators)}); }
CString CVSFlexGrid::GetClip() { return call(kClip).strVal.c_str(); }
long CVSFlexGrid::GetRowOutlineLevel(long row) { return call(kRowOutlineLevel, {i4(row)}).asLong(); }
void CVSFlexGrid::SetRowOutlineLevel(long row, long level) { call(kSetRowOutlineLevel, {i4(row), i4(level)}); }
BOOL CVSFlexGrid::GetIsSubtotal(long row) { return call(kIsSubtotal, {i4(row)}).asBool(); }
void CVSFlexGrid::SetIsSubtotal(long row, BOOL subtotal) { call(kSetIsSubtotal, {i4(row), COleVariant::boolean(subtotal)}); }

long CVSFlexGrid::GetSelectionMode() { return call(kSelectionMode).asLong(); }
void CVSFlexGrid::SetSelectionMode(long mode) { call(kSetSelectionMode, {i4(mode)}); }
long CVSFlexGrid::GetEditable() { return call(kEditable).asLong(); }
void CVSFlexGrid::SetEditable(long mode) { call(kSetEditable, {i4(mode)}); }
CString CVSFlexGrid::GetComboList() { return call(kComboList).strVal.c_str(); }
void CVSFlexGrid::SetComboList(LPCTSTR list) { call(kSetComboList, {str(list)}); }
CString CVSFlexGrid::GetColComboList(long col) { return call(kColComboList, {i4(col)}).strVal.c_str(); }
void CVSFlexGrid::SetColComboList(long col, LPCTSTR list) { call(kSetColComboList, {i4(col), str(list)}); }
long CVSFlexGrid::GetComboIndex() { return call(kComboIndex).asLong(); }
void CVSFlexGrid::SetComboIndex(long index) { call(kSetComboIndex, {i4(index)}); }
long CVSFlexGrid::GetComboCount() { return call(kComboCount).asLong(); }
CString CVSFlexGrid::GetComboItem(long index) { return call(kComboItem, {i4(index)}).strVal.c_str(); }
CString CVSFlexGrid::GetComboData() { return call(kComboData).strVal.c_str(); }
CString CVSFlexGrid::GetComboData(long index) { return call(kComboData, {i4(index)}).strVal.c_str(); }
void CVSFlexGrid::EditCell() { call(kEditCell); }
CString CVSFlexGrid::GetEditText() { return call(kEditText).strVal.c_str(); }
HWND CVSFlexGrid::GetEditWindow() { return reinterpret_cast<HWND>(call(kEditWindow).lVal); }
