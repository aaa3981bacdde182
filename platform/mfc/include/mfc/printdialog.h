// The common dialog and the print dialog. CPrintDialog is a dialog of the framework's own form
// (its resource 1538, with the standard control ids), so that a subclass can add, move and read
// controls in it: it lists the printers, keeps the chosen one in m_pd's DEVNAMES and DEVMODE
// blocks (carrying paper and orientation over to another printer), and on OK fills m_pd's range
// and pages. プロパティ(&P) opens the chosen printer's settings: the PDF printer's folder, or a CUPS
// printer's paper and orientation (the display backend's printer dialog; headless, a test's
// script). The blocks in m_pd belong to whoever holds m_pd after DoModal.
#pragma once

#include <mfc/dialog.h>

#include <win32/printer.h>

#include <functional>

class CCommonDialog : public CDialog {
    DECLARE_DYNAMIC(CCommonDialog)
public:
    explicit CCommonDialog(CWnd* pParentWnd);
    ~CCommonDialog() override;

protected:
    // Data exchange, then the dialog ends with IDOK.
    void OnOK() override;
    void OnCancel() override;
};

// The print dialog's controls.
#define RZ_PD_PROPERTIES 1025
#define RZ_PD_RANGE_GROUP 1072
#define RZ_PD_ALL 1056
#define RZ_PD_SELECTION 1057
#define RZ_PD_PAGES 1058
#define RZ_PD_FROM_LABEL 1089
#define RZ_PD_TO_LABEL 1090
#define RZ_PD_PRINTER 1139
#define RZ_PD_FROM 1152
#define RZ_PD_TO 1153
#define RZ_PD_COPIES 1154
#define RZ_PD_TYPE 1095
#define RZ_PD_WHERE 1097
#define RZ_PD_PAPER 1099
#define RZ_PD_TEMPLATE 1538

class CPrintDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CPrintDialog)
public:
    explicit CPrintDialog(BOOL bPrintSetupOnly,
                          DWORD dwFlags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE |
                                          PD_NOSELECTION,
                          CWnd* pParentWnd = nullptr);
    ~CPrintDialog() override;

    // Starts from m_pd's blocks, or from copies of the application's printer (the default printer
    // without an application) when it has none.
    INT_PTR DoModal() override;

    // The chosen printer's device mode (locked in its block; null without one).
    LPDEVMODE GetDevMode() const;
    CString GetDeviceName() const;
    CString GetDriverName() const;
    CString GetPortName() const;
    int GetCopies() const;
    int GetFromPage() const;
    int GetToPage() const;
    BOOL PrintAll() const;
    BOOL PrintSelection() const;
    BOOL PrintRange() const;
    // A DC of the chosen printer (m_pd.hDC, which the caller deletes); null without a printer.
    HDC CreatePrinterDC();

    PRINTDLG m_pd;

protected:
    BOOL OnInitDialog() override;
    // Validates the pages, fills m_pd's range, pages and copies, then the common dialog's OK.
    void OnOK() override;
    afx_msg void OnPrinterChange();
    afx_msg void OnProperties();
    DECLARE_MESSAGE_MAP()

private:
    void ShowPrinterState();
};

namespace rz::print {
// What プロパティ(&P) of a CUPS printer does headless: a test's script may change the device mode
// and answers whether it was confirmed. Without a script nothing changes.
void setPrinterPropertiesScript(std::function<bool(const std::string& printer, DEVMODEA& mode)> script);
}  // namespace rz::print
