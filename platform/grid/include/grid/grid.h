// The grid control (library RzGrid), made by class id through the MFC host (mfc/olecontrol.h):
// a table of CP932 cells with fixed rows and columns, cell settings over ranges, editing with the
// platform's edit field and drop-down list, and events to the parent's COleEventSink. Every
// operation is a method by dispatch id (the numbers below); a row, column or setting out of range
// refuses the call. CVSFlexGrid (grid/VSFlexGrid.h) is its typed wrapper.
#pragma once

#include <mfc/olecontrol.h>

namespace rz::grid {

// The class id and the interface id (defined in the library, so that a program naming them
// loads it).
extern const char kGridClsid[];
extern const char kGridIid[];

// Methods, by dispatch id. "Set…" ids take the new value last.
enum Method : DISPID {
    kRows = 1, kSetRows, kCols, kSetCols, kFixedRows, kSetFixedRows, kFixedCols, kSetFixedCols,
    kTextMatrix, kSetTextMatrix, kFormatString, kSetFormatString, kColWidth, kSetColWidth, kRowHeight,
    kSetRowHeight, kColHidden, kSetColHidden, kAutoSize, kMergeCol, kSetMergeCol, kRedraw, kSetRedraw,
    kCell, kSetCell, kRowData, kSetRowData, kColData, kSetColData, kFindRow, kRow, kSetRow, kCol, kSetCol,
    kRowSel, kSetRowSel, kColSel, kSetColSel, kTopRow, kSetTopRow, kLeftCol, kSetLeftCol, kBottomRow,
    kMouseRow, kMouseCol, kSelect, kShowCell, kIsSelected, kSetIsSelected, kSelectedRows, kSelectedRow,
    kRowPosition, kAddItem, kRemoveItem, kClipSeparators, kSetClipSeparators, kClip, kRowOutlineLevel,
    kSetRowOutlineLevel, kIsSubtotal, kSetIsSubtotal, kEditable, kSetEditable, kComboList, kSetComboList,
    kColComboList, kSetColComboList, kComboIndex, kComboCount, kComboItem, kComboData, kEditCell,
    kEditText, kColAlignment, kSetColAlignment, kBackColor, kSetBackColor, kCellLeft, kCellTop,
    kCellWidth, kCellHeight, kSetComboIndex, kEditWindow, kSelectionMode, kSetSelectionMode,
};

// Settings of kCell / kSetCell.
enum Setting : long {
    kCellText = 0, kCellPicture = 3, kCellPictureAlignment = 4, kCellChecked = 5, kCellBackColor = 6,
    kCellForeColor = 7, kCellFontBold = 13,
};
constexpr long kChecked = 1, kUnchecked = 2;
// kSelectionMode: a block of cells (free) or whole rows, painted as marked.
constexpr long kSelectionFree = 0, kSelectionByRow = 1;
constexpr long kAlignCenterCenter = 4, kAlignRightCenter = 7, kAlignLeftCenter = 1;

// Events, by dispatch number, with their arguments (a "cancel" or a position is a reference the
// sink may set).
enum Event : DISPID {
    kSelChange = 1,            // —
    kBeforeMouseDown = 5,      // button, shift, x, y, cancel
    kBeforeRowColChange = 6,   // old row, old column, new row, new column, cancel
    kAfterRowColChange = 9,    // old row, old column, new row, new column
    kAfterScroll = 11,         // old top row, old left column, new top row, new left column
    kBeforeEdit = 21,          // row, column, cancel
    kValidateEdit = 23,        // row, column, cancel
    kAfterEdit = 24,           // row, column
    kBeforeMoveRow = 44,       // row, position
    kComboDropDown = 49,       // row, column
    kComboCloseUp = 50,        // row, column, finish
    kClick = -600,             // —
    kDblClick = -601,          // —
    kKeyUp = -604,             // key code, shift
    kMouseDown = -605,         // button, shift, x, y
    kMouseUp = -607,           // button, shift, x, y
};

// Registers the control's factory again (after a test took it away).
void registerControl();

}  // namespace rz::grid
