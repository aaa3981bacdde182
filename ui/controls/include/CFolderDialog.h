// A folder picker over the shell's folder browser: the initial folder selected when it opens, the
// caller's caption, OK only on folders with a path, and an optional New Folder button.
#pragma once

#include <mfc/afx.h>
#include <win32/shlobj.h>

class CFolderDialog {
public:
    CFolderDialog(CWnd* owner, CString initialFolder, CString prompt, CString caption);
    virtual ~CFolderDialog();

    void setNewCreateFolder(bool show);
    // 1 (IDOK) when a folder was chosen, 2 (IDCANCEL) otherwise.
    virtual int DoModal();
    CString GetPathName() const { return m_strPath; }

protected:
    // The browser with the given flags and callback (the initial folder as its data); stores the
    // chosen path. 1 or 2 as DoModal.
    int browse(UINT flags, BFFCALLBACK callback, LPCSTR title);
    // The steps both pickers take: the initial folder selected, OK disabled off the file system.
    static void selectInitialFolder(HWND browser, LPARAM initialFolder);
    static void disableOkWithoutPath(HWND browser, LPARAM itemList);

    HWND m_hOwner = nullptr;
    CString m_strInitialFolder;
    CString m_strPrompt;
    CString m_strCaption;
    CString m_strPath;
    bool m_bNewFolder = true;

private:
    static int browseCallback(HWND browser, UINT message, LPARAM lParam, LPARAM data);
};
