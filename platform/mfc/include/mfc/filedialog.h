// The file dialogs as MFC wraps them: the constructor fills m_ofn (the filter in MFC's form,
// "description|patterns|…||"), DoModal runs the platform's open or save dialog and answers IDOK
// or IDCANCEL, and the chosen path is read back in parts. With OFN_ALLOWMULTISELECT every chosen
// path is read in the order chosen with GetStartPosition and GetNextPathName.
#pragma once

#include <mfc/collections.h>
#include <mfc/cstring.h>
#include <mfc/wnd.h>
#include <win32/commdlg.h>

#include <string>

class CFileDialog {
public:
    explicit CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
                         CWnd* pParentWnd = nullptr);
    virtual ~CFileDialog() = default;
    CFileDialog(const CFileDialog&) = delete;
    CFileDialog& operator=(const CFileDialog&) = delete;

    virtual INT_PTR DoModal();

    CString GetPathName() const;  // the whole path
    CString GetFileName() const;  // its last component
    CString GetFileExt() const;  // the extension without the dot
    CString GetFileTitle() const;  // the last component without its extension
    // The first chosen path; null when there is none.
    POSITION GetStartPosition() const;
    // The chosen path at `pos`; `pos` moves to the next one, null after the last.
    CString GetNextPathName(POSITION& pos) const;

    OPENFILENAMEA m_ofn;

private:
    BOOL m_bOpenFileDialog;
    CWnd* m_pParentWnd;
    std::string m_filter;
    std::string m_defExt;
    std::string m_file;
};
