// The catalogue dialog "目録出力" (template 129): the management files to put in the catalogue
// (check list 1037), "すべて選択(&A)" (1011, ticks every item), the choice of an own file name
// (1010), "出力(&O)" (1019) and the run's progress (1003).
#pragma once

#include <CProgressCtrls.h>

#include <mfc/afx.h>
#include <mfc/checklistbox.h>
#include <mfc/controls.h>
#include <mfc/dialog.h>

class CTableOutputDlg : public CDialog {
    DECLARE_DYNCREATE(CTableOutputDlg)
    DECLARE_MESSAGE_MAP()
public:
    enum { IDD = 129 };
    // the dialog's big icon
    enum { IDI_BIG = 205 };
    explicit CTableOutputDlg(CWnd* pParent = nullptr);
    ~CTableOutputDlg() override;

    BOOL OnInitDialog() override;

    CCheckListBox m_list;
    CButton m_btnSelectAll;
    CButton m_chkSave;
    CButton m_btnExecute;
    CProgressCtrls m_progress;

protected:
    afx_msg void OnSelectAll();
};
