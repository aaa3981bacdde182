// The open dialog with a comment for the chosen drawing file: child template 278 below the
// dialog's own controls, its edit 1073 showing the comment, which after DoModal holds what the
// field showed when the dialog closed (OK or Cancel alike; the caller reads it after OK).
#pragma once

#include <mfc/afx.h>
#include <mfc/cstring.h>
#include <mfc/filedialog.h>

class COpenFileDialog : public CFileDialog {
public:
    enum { IDD = 278 };
    enum { IDC_COMMENT = 1073 };

    COpenFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                    DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
                    CWnd* pParentWnd = nullptr);
    ~COpenFileDialog() override;

    INT_PTR DoModal() override;

    CString m_comment;

protected:
    // The child template's life: shown, then read back before its controls go.
    virtual BOOL OnInitDialog();
    virtual void OnDestroy();

    // the child dialog while it is there
    HWND m_hChild = nullptr;

private:
    static UINT_PTR hookProc(HWND child, UINT message, WPARAM wParam, LPARAM lParam);
};
