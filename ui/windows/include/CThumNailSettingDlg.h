// The thumbnail settings dialog "サムネール表示設定" (template 153): the items that can be shown
// (1023, coloured by whether they are required), ">>" (1011) and "<<" (1010), the items shown in
// order (grid 1026: "順序" and "項目名"), and the image size (1027 大, 1001 中, 1002 小).
#pragma once

#include <CCategoryListBox.h>

#include <grid/VSFlexGrid.h>

#include <mfc/afx.h>
#include <mfc/controls.h>
#include <mfc/dialog.h>

class CThumNailSettingDlg : public CDialog {
    DECLARE_DYNCREATE(CThumNailSettingDlg)
public:
    enum { IDD = 153 };
    // The most items shown when the common master names no "サムネール表示最大".
    static const long kDefaultItemRows = 4;

    explicit CThumNailSettingDlg(CWnd* pParent = nullptr);
    ~CThumNailSettingDlg() override;

    BOOL OnInitDialog() override;
    // The grid gets a header row and one row per item the common master allows, and the height
    // of those rows; it keeps its bottom edge.
    void initControls();
    // The common master's first "サムネール表示最大", else the default.
    static long readItemMaximum();
    // The look of one data row of the grid.
    void formatRow(long row);

    CCategoryListBox m_list;  // 1023
    CVSFlexGrid m_grid;  // 1026
    CButton m_btnAdd;  // 1011
    CButton m_btnRemove;  // 1010
};
