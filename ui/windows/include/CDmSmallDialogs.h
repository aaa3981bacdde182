// Three small modal dialogs of the ordering documents, filled by their owners before they run and
// read afterwards: the choice of the index guideline when several fit (template 292), the output
// of the check-result list with an optional name of the user's (293: the default is the master
// folder's TEMP/KENSA), and one value for a whole column of the register (239).
#pragma once

#include <mfc/afx.h>
#include <mfc/combobox.h>
#include <mfc/dialog.h>

#include <list>
#include <string>
#include <vector>

class CDmIndexSelectDlg : public CDialog {
public:
    enum { IDD = 292, IDC_GUIDELINE = 1075 };
    explicit CDmIndexSelectDlg(CWnd* pParent = nullptr);
    ~CDmIndexSelectDlg() override;

    BOOL OnInitDialog() override;

    std::vector<std::string> m_choices;
    // The chosen position; -1 until OK.
    int m_selected = -1;
    CComboBox m_combo;  // IDC_GUIDELINE

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
};

class CDmOutputCheckDlg : public CDialog {
public:
    enum { IDD = 293, IDC_SAVE_AS = 1010 };
    explicit CDmOutputCheckDlg(CWnd* pParent = nullptr);
    ~CDmOutputCheckDlg() override;

    BOOL OnInitDialog() override;
    const std::string& getOutputPath() const { return m_outputPath; }
    int getCheck() const { return m_check; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Unticked: OK. Ticked: a Save As; its path (the file name upper-cased) on OK, the dialog
    // stays open when it is cancelled.
    void OnOK() override;

private:
    std::string m_outputPath;
    int m_check = 0;
    CButton m_checkBox;  // IDC_SAVE_AS
};

class CDlg_Replace : public CDialog {
public:
    enum { IDD = 239, IDC_MESSAGE = 1122, IDC_LABEL = 1123, IDC_VALUE = 1063 };
    // The kinds of column the register converts at once.
    enum { KIND_LIFECYCLE = 1002, KIND_NUMBER = 1003, KIND_REVISION = 1005 };
    explicit CDlg_Replace(CWnd* pParent = nullptr);
    ~CDlg_Replace() override;

    BOOL OnInitDialog() override;

    CString m_title;
    CString m_message;
    CString m_label;
    std::list<std::string> m_choices;
    int m_kind = 0;
    // After OK: the chosen text; for the life cycle only its last character (its data value).
    CString m_result;
    CComboBox m_combo;  // IDC_VALUE

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
};
