// The inspection-result list dialog "検査結果リスト出力" (template 130): whether the list of
// results is added (1013, which enables its choices 1014 to 1017), an own file name (1010), the
// mail (1040), "出力(&O)" (1018) and the run's progress (1003). A dialog marked for automatic
// output runs hidden and starts at once.
#pragma once

#include <CProgressCtrls.h>

#include <mfc/afx.h>
#include <mfc/controls.h>
#include <mfc/dialog.h>

class CInspectionOutputDlg : public CDialog {
    DECLARE_DYNCREATE(CInspectionOutputDlg)
    DECLARE_MESSAGE_MAP()
public:
    enum { IDD = 130 };
    // the dialog's big icon
    enum { IDI_BIG = 207 };
    explicit CInspectionOutputDlg(CWnd* pParent = nullptr);
    ~CInspectionOutputDlg() override;

    BOOL OnInitDialog() override;

    void setAutoOutput(bool automatic) { m_bAutoOutput = automatic; }
    bool isAutoOutput() const { return m_bAutoOutput; }

    CButton m_btnExecute;    // 1018
    CButton m_chkListAdd;    // 1013
    CButton m_chkFileSave;   // 1010
    CButton m_chkRedInfo;    // 1017
    CButton m_chkTagInfo;    // 1016
    CButton m_rdoOption2;    // 1015
    CButton m_rdoOption1;    // 1014
    CButton m_chkSendMail;   // 1040
    CProgressCtrls m_progress;

    // 1014 to 1017 follow 1013.
    void enableListChoices();

protected:
    afx_msg void OnListAdd();
    // The hidden automatic dialog ends its own modal loop.
    void OnOK() override;
    void OnCancel() override;

private:
    bool m_bAutoOutput = false;
};
