// The inspection-document dialog "検査資料作成" (template 151): the management files (1018), one
// tab per item section of the chosen file (1014) around the item grid (1045: a header row, a
// check column and the item names), the move buttons (1019 up, 1020 down), "すべて選択(&A)"
// (1012), "初期設定に戻す(&D)" (1004), the sort choice (1011), the catalogue under an own name
// (1010), the run's progress (1003) and "出力(&O)" (1015).
#pragma once

#include <CBitMapButtons.h>
#include <CProgressCtrls.h>

#include <grid/VSFlexGrid.h>

#include <mfc/afx.h>
#include <mfc/controls.h>
#include <mfc/dialog.h>
#include <mfc/listctrl.h>
#include <mfc/tabctrl.h>

class CInspectionMakeDlg : public CDialog {
    DECLARE_DYNCREATE(CInspectionMakeDlg)
    DECLARE_MESSAGE_MAP()
public:
    enum { IDD = 151 };
    // the dialog's big icon
    enum { IDI_BIG = 206 };
    explicit CInspectionMakeDlg(CWnd* pParent = nullptr);
    ~CInspectionMakeDlg() override;

    BOOL OnInitDialog() override;

    CListCtrl m_list;  // 1018
    CTabCtrl m_tab;  // 1014
    CVSFlexGrid m_grid;  // 1045
    CBitMapButtons m_btnUp;  // 1019
    CBitMapButtons m_btnDown;  // 1020
    CButton m_btnSelectAll;  // 1012
    CButton m_btnDefault;  // 1004
    CButton m_chkSort;  // 1011
    CButton m_chkSave;  // 1010
    CButton m_btnExecute;  // 1015
    CProgressCtrls m_progress;  // 1003

protected:
    void initControls();
    afx_msg void OnDefault();

private:
    // the images of 1019 and 1020, owned by the buttons
    HBITMAP m_upImage = nullptr;
    HBITMAP m_downImage = nullptr;
};
