// What the two dialogs of repeated values share over their grid 1013: its events (the list's
// drop-down and close-up, the edit through an opened list, a click, a move of the current cell, a
// double click that starts an edit of a typed cell), the keys Enter and Escape, and their controls:
// the summary list 1201, 追加 (1066) and 削除 (1067). Each dialog
// says which element a row holds, how its cell is set up and what a change of the selection does.
#pragma once

#include <grid/VSFlexGrid.h>

#include <mfc/afx.h>
#include <mfc/controls.h>
#include <mfc/dialog.h>
#include <mfc/listctrl.h>
#include <mfc/olecontrol.h>

#include <string>
#include <vector>

class IRoroz;

class CRepeatEditDlg : public CDialog, public COleEventSink {
public:
    // The controls both templates share.
    enum { IDC_SUMMARY = 1201, IDC_ADD = 1066, IDC_DELETE = 1067, IDC_GRID = 1013 };

    CRepeatEditDlg(UINT templateID, IRoroz* object, CWnd* pParent);
    ~CRepeatEditDlg() override;

    BOOL OnControlEvent(UINT id, DISPID event, const std::vector<COleVariant>& args) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    virtual void setCellCondition(unsigned int objectID, long row) = 0;

    CListCtrl m_summary;  // IDC_SUMMARY
    CButton m_addButton;  // IDC_ADD
    CButton m_deleteButton;  // IDC_DELETE
    CVSFlexGrid m_grid;  // IDC_GRID

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    // The element of the selected row.
    virtual std::string selectedElement() = 0;
    virtual void OnSelChangeCommentGrid() = 0;

    void OnDblClickCommentGrid();
    void OnClickGrid();
    void OnAfterSelChangeGrid(long oldRow, long oldCol, long newRow, long newCol);
    void OnAfterEditCommentGrid(long row, long col);
    void OnComboDropDownCommentGrid(long row, long col);
    void OnComboCloseUpCommentGrid(long row, long col, bool finish);

    IRoroz* m_object;
    // a list was dropped down and not closed with Escape: an edit takes the chosen item's value
    bool m_comboDropped = false;
};
