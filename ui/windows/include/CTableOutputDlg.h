// The catalogue dialog "目録出力" (template 129): the management files to put in the catalogue
// (check list 1037, the window factory's, bound before the dialog is created), "すべて選択(&A)"
// (1011, ticks every item), the choice of an own file name (1010), "出力(&O)" (1019) and the
// run's progress (1003).
#pragma once

#include <CFileCheckListBox.h>
#include <CProgressCtrls.h>

#include <mfc/afx.h>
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
    // Ticks every entry of the list.
    void checkAllFiles();

    CFileCheckListBox* m_fileList = nullptr;  // the factory's, not owned
    CButton m_btnSelectAll;
    CButton m_chkSave;
    CButton m_btnExecute;
    CProgressCtrls m_progress;

protected:
    afx_msg void OnSelectAll();
};
