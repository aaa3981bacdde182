// The typed wrapper of the grid control: a COleControlHost made by class id (CreateControl) or
// taken over from a dialog's CONTROL line (DDX_Control). Rows and columns count from 0, sizes
// are twips. A call the control refuses (a row, column or setting out of range) throws
// COleCallException with the status and the grid's interface id.
#pragma once

#include <grid/grid.h>
#include <mfc/olecontrol.h>

#include <initializer_list>
#include <string>
#include <vector>

class CVSFlexGrid : public COleControlHost {
    DECLARE_DYNAMIC(CVSFlexGrid)
public:
    BOOL Create(LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    long GetRows();
    void SetRows(long value);
    long GetCols();
    void SetCols(long value);
    long GetFixedRows();
    void SetFixedRows(long value);
    long GetFixedCols();
    void SetFixedCols(long value);
    CString GetTextMatrix(long row, long col);
    void SetTextMatrix(long row, long col, LPCTSTR text);
    CString GetFormatString();
    void SetFormatString(LPCTSTR format);
    long GetColWidth(long col);
    void SetColWidth(long col, long twips);
    long GetRowHeight(long row);
    void SetRowHeight(long row, long twips);
    BOOL GetColHidden(long col);
    void SetColHidden(long col, BOOL hidden);
    void AutoSize(long col1, long col2);
    BOOL GetMergeCol(long col);
    void SetMergeCol(long col, BOOL merge);
    BOOL GetRedraw();
    void SetRedraw(BOOL redraw);
    long GetColAlignment(long col);
    void SetColAlignment(long col, long alignment);
    void SetBackColor(unsigned long color);

    // A setting of the range (row1, col1)–(row2, col2); GetCell reads the first corner.
    COleVariant GetCell(long setting, long row1, long col1, long row2, long col2);
    void SetCell(long setting, long row1, long col1, long row2, long col2, const COleVariant& value);
    COleVariant GetRowData(long row);
    void SetRowData(long row, const COleVariant& value);
    COleVariant GetColData(long col);
    void SetColData(long col, const COleVariant& value);
    // The first row from `start` whose row data (col -1) or column text equals the value; -1 none.
    long FindRow(const COleVariant& value, long start = -1, long col = -1);

    long GetRow();
    void SetRow(long value);
    long GetCol();
    void SetCol(long value);
    long GetRowSel();
    void SetRowSel(long value);
    long GetColSel();
    void SetColSel(long value);
    long GetTopRow();
    void SetTopRow(long value);
    long GetLeftCol();
    void SetLeftCol(long value);
    long GetBottomRow();
    long GetMouseRow();
    long GetMouseCol();
    void Select(long row, long col, long rowSel, long colSel);
    void ShowCell(long row, long col);
    BOOL GetIsSelected(long row);
    void SetIsSelected(long row, BOOL selected);
    long GetSelectedRows();
    long GetSelectedRow(long index);
    void SetRowPosition(long row, long position);
    void AddItem(LPCTSTR item, long index = -1);
    void RemoveItem(long index);
    CString GetClipSeparators();
    void SetClipSeparators(LPCTSTR separators);
    CString GetClip();
    long GetRowOutlineLevel(long row);
    void SetRowOutlineLevel(long row, long level);
    BOOL GetIsSubtotal(long row);
    void SetIsSubtotal(long row, BOOL subtotal);

    // kSelectionFree or kSelectionByRow.
    long GetSelectionMode();
    void SetSelectionMode(long mode);
    long GetEditable();
    void SetEditable(long mode);
    CString GetComboList();
    void SetComboList(LPCTSTR list);
    CString GetColComboList(long col);
    void SetColComboList(long col, LPCTSTR list);
    long GetComboIndex();
    // Selects an entry of the open list (-1: none); kept for the sink when no list is open.
    void SetComboIndex(long index);
    long GetComboCount();
    CString GetComboItem(long index);
    CString GetComboData();
    // The stored value of an entry of the open list.
    CString GetComboData(long index);
    void EditCell();
    CString GetEditText();
    // The window of the open cell editor; null when no cell is being edited.
    HWND GetEditWindow();

private:
    // The arguments go into a vector kept per nesting level of the thread (an event fired inside a
    // call may call the grid again), so a call allocates nothing for them once warm.
    COleVariant call(DISPID id, std::initializer_list<COleVariant> args = {});
    COleVariant call(DISPID id, const std::vector<COleVariant>& args);
};
