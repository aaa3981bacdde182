// What both guideline-master settings dialogs (extensions, management items) are made of: the
// class tree (1001), the information text (1007) with its white ground, the grid (1044),
// "初期設定に戻す" (1004) and Apply (1003), the markers of changed and unsaved settings and the
// text of the cell in edit; a size grip, never smaller than at start.
#pragma once

#include "CSizeGripDialog.h"

#include <COperatingTree.h>
#include <COutlineTree.h>

#include <grid/VSFlexGrid.h>

#include <mfc/afx.h>
#include <mfc/controls.h>
#include <mfc/gdi.h>

class CMasterSettingsDlg : public CSizeGripDialog {
public:
    explicit CMasterSettingsDlg(UINT nIDTemplate, CWnd* pParent = nullptr);
    ~CMasterSettingsDlg() override;

    // Only the grid's header row stays.
    virtual void resetGrid();
    // The text of one grid cell into m_cellText.
    void loadCellText(long row, long col);

    COperatingTree m_categoryTree;  // 1001
    CStatic m_info;  // 1007
    CVSFlexGrid m_grid;  // 1044
    CButton m_btnDefault;  // 1004
    CButton m_btnApply;  // 1003

    bool m_modified = false;  // settings changed since the last Apply
    bool m_unsaved = false;  // kept by the observer with m_modified, cleared when saved
    CString m_cellText;

protected:
    // The dialog's icon and caption, its start size as its minimum, and the shared controls
    // with the dialog's guideline tree (1005) taken over; the grid keeps its header row.
    void startControls(const char* caption, UINT iconID, COutlineTree& guidelineTree);
    // The white ground of a static whose text is information.
    HBRUSH textGround(CDC* pDC);

private:
    COLORREF m_textBkColor = 0xFFFFFF;
    CBrush m_textBrush;
};
