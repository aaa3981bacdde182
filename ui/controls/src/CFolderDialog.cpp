/*
 * Shows the shell's folder browser and keeps the chosen path. DoModal stores the caption where the
 * static callback can read it, then browse runs the dialog, which calls back to set the start
 * folder and caption and to control the OK button. The new-folder option is read when DoModal
 * starts.
 */
#include "CFolderDialog.h"

namespace {
// the open browser's caption, read by its callback
CString g_strBrowserCaption;
}  // namespace

CFolderDialog::CFolderDialog(CWnd* owner, CString initialFolder, CString prompt, CString caption)
    : m_hOwner(owner ? owner->GetSafeHwnd() : nullptr),
      m_strInitialFolder(std::move(initialFolder)),
      m_strPrompt(std::move(prompt)),
      m_strCaption(std::move(caption)) {}

CFolderDialog::~CFolderDialog() = default;

void CFolderDialog::setNewCreateFolder(bool show) {
    m_bNewFolder = show;
}

int CFolderDialog::DoModal() {
    // Must be set before browsing, as the callback has no object to ask.
    g_strBrowserCaption = m_strCaption;
    return browse(browserFlags(), &CFolderDialog::browseCallback, m_strPrompt);
}

int CFolderDialog::browse(UINT flags, BFFCALLBACK callback, LPCSTR title) {
    LPMALLOC shellMalloc = nullptr;
    if (SHGetMalloc(&shellMalloc) != S_OK || !shellMalloc) return IDCANCEL;
    BROWSEINFOA info{};
    info.hwndOwner = m_hOwner;
    info.lpszTitle = title ? title : "";
    info.ulFlags = flags;
    info.lpfn = callback;
    // The pointer comes back to the callback as its data; the member string keeps it valid while
    // the dialog runs.
    info.lParam = reinterpret_cast<LPARAM>(static_cast<LPCSTR>(m_strInitialFolder));
    LPITEMIDLIST chosen = SHBrowseForFolder(&info);
    char path[MAX_PATH] = {};
    bool ok = chosen && SHGetPathFromIDList(chosen, path);
    // The item list belongs to the caller and is returned to the shell's allocator, even when it
    // has no path.
    if (chosen) shellMalloc->Free(chosen);
    shellMalloc->Release();
    if (!ok) return IDCANCEL;
    // Reached on success alone, so a cancelled dialog keeps the earlier path.
    m_strPath = path;
    return IDOK;
}

void CFolderDialog::selectInitialFolder(HWND browser, LPARAM initialFolder) {
    ::SendMessage(browser, BFFM_SETSELECTION, TRUE, initialFolder);
}

void CFolderDialog::disableOkWithoutPath(HWND browser, LPARAM itemList) {
    char path[MAX_PATH];
    // Items without a file system path cannot be chosen.
    if (!SHGetPathFromIDList(reinterpret_cast<LPCITEMIDLIST>(itemList), path))
        ::SendMessage(browser, BFFM_ENABLEOK, 0, FALSE);
}

int CFolderDialog::browseCallback(HWND browser, UINT message, LPARAM lParam, LPARAM data) {
    if (message == BFFM_INITIALIZED) {
        selectInitialFolder(browser, data);
        ::SetWindowText(browser, g_strBrowserCaption);
    } else if (message == BFFM_SELCHANGED) {
        disableOkWithoutPath(browser, lParam);
    }
    return 0;
}
