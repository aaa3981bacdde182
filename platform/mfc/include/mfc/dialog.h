// CDialog: a window object over a dialog made from a template (a DIALOG resource of the module
// that AfxFindResourceHandle finds, or a template in memory). DoModal creates the dialog, disables
// its owner and runs the modal loop (rz::runModalLoop) until EndDialog; headless without a test's
// modal hook the loop cannot run and DoModal answers IDCANCEL at once (after OnInitDialog). Create
// makes a modeless dialog. Enter and Escape reach OnOK and OnCancel through the dialog keyboard
// (PreTranslateMessage → IsDialogMessage). UpdateData moves values between controls and members
// through DoDataExchange and the DDX_ functions below.
#pragma once

#include <mfc/wnd.h>
#include <win32/dialog.h>

#include <functional>

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    BOOL m_bSaveAndValidate;  // TRUE: controls → members
    CWnd* m_pDlgWnd;
    HWND m_hWndLastControl = nullptr;
    BOOL m_bEditLastControl = FALSE;

    // The control of the id (the exchange fails without one).
    HWND PrepareCtrl(int nIDC);
    HWND PrepareEditCtrl(int nIDC);
    // Ends the exchange as failed: the focus goes to the last control prepared.
    [[noreturn]] void Fail();
};

// Binds a control object to the dialog's control of that id (subclassing it once).
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
// A text that is not a whole number is refused with a message box.
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// The index of the checked button in the group that starts at nIDC; -1 when none is.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);
// Limits the last edit control to nChars bytes; a longer value is refused when saving.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    explicit CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Modeless: the dialog shows when its template has WS_VISIBLE.
    virtual BOOL Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    virtual BOOL CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd = nullptr);
    // Modal from a template in memory (it must outlive DoModal).
    BOOL InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd = nullptr);
    // The result given to EndDialog; -1 when the dialog could not be created.
    virtual INT_PTR DoModal();
    void EndDialog(int nResult);

    // After the controls exist: runs UpdateData(FALSE). TRUE lets the first tab stop take the focus.
    virtual BOOL OnInitDialog();
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    void GotoDlgCtrl(CWnd* pWndCtrl);
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void SetDefID(UINT nID);
    DWORD GetDefID() const;
    void MapDialogRect(LPRECT lpRect) const;

    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The template's name (MAKEINTRESOURCE of the id) or the template in memory.
    LPCTSTR m_lpszTemplateName = nullptr;
    UINT m_nIDHelp = 0;
    LPCDLGTEMPLATE m_lpDialogTemplate = nullptr;
    CWnd* m_pParentWnd = nullptr;

protected:
    // IDOK: UpdateData(TRUE), then EndDialog(IDOK) when it succeeded. IDCANCEL: EndDialog(IDCANCEL).
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* pDX);
    // The template of a named dialog from the module that holds it; null when none does.
    LPCDLGTEMPLATE LoadTemplate(HINSTANCE* phInst) const;
    // Whether DoModal's loop is still to run (EndDialog has not been called).
    BOOL ContinueModal() const { return m_bContinueModal; }
    int m_nModalResult = -1;
    BOOL m_bContinueModal = FALSE;

    afx_msg void OnOKCommand() { OnOK(); }
    afx_msg void OnCancelCommand() { OnCancel(); }
    DECLARE_MESSAGE_MAP()

private:
    HWND CreateFrom(LPCDLGTEMPLATE lpTemplate, HINSTANCE hInst, HWND hOwner);
};

// The dialog procedure of the framework's dialogs: WM_INITDIALOG reaches OnInitDialog.
INT_PTR AfxDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
// The window a modal window disables: pParent's top-level window, else the main window's; null
// when neither exists.
HWND AfxModalOwner(CWnd* pParent);
// Runs a framework window modally: `create` makes it owned by hOwner, hOwner is disabled while the
// loop runs until continueModal turns FALSE, then the window goes through its DestroyWindow.
// Answers `result`; IDCANCEL when no loop could run (headless without a test's hook); -1 when
// `create` failed.
INT_PTR AfxDoModal(CWnd* pWnd, HWND hOwner, BOOL& continueModal, int& result, const std::function<bool()>& create);
