// A folder picker over the shell's folder browser: the initial folder selected when it opens, the
// caller's caption, OK only on folders with a path, and an optional New Folder button.
#pragma once

#include <tarrow/Edition.h>

#include <mfc/afx.h>
#include <win32/shlobj.h>

class CFolderDialog {
public:
    CFolderDialog(CWnd* owner, CString initialFolder, CString prompt, CString caption);
    CFolderDialog(const CFolderDialog&) = default;
    CFolderDialog& operator=(const CFolderDialog&) = default;
    // The client edition's picker, configured after it is made (CFolderDialogClient.cpp; the
    // general edition defines none of these): no owner, every text empty, the new-folder option on.
    CFolderDialog();
    // The owner: the parent's window, none for null.
    void setParent(CWnd* parent);
    void setDefPath(const CString& path);
    void setComment(const CString& comment);
    virtual ~CFolderDialog();

    void setNewCreateFolder(bool show);
    // 1 (IDOK) when a folder was chosen, 2 (IDCANCEL) otherwise.
    virtual int DoModal();
    CString GetPathName() const { return m_strPath; }

protected:
    // The browser's flags for the new-folder option (each edition's own).
    UINT browserFlags() const;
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
