#include "CStartFolderSelect.h"

CStartFolderSelect::CStartFolderSelect(CWnd* owner, CString initialFolder, CString prompt, CString caption)
    : CFolderDialog(owner, std::move(initialFolder), std::move(prompt), std::move(caption)) {}

CStartFolderSelect::~CStartFolderSelect() = default;

int CStartFolderSelect::DoModal() {
    return browse(BIF_NEWDIALOGSTYLE | BIF_RETURNONLYFSDIRS, &CStartFolderSelect::browseCallback, m_strPrompt);
}

int CStartFolderSelect::browseCallback(HWND browser, UINT message, LPARAM lParam, LPARAM data) {
    if (message == BFFM_INITIALIZED) {
        selectInitialFolder(browser, data);
        ::SetWindowText(browser, "保存場所選択");
        HWND cancel = ::GetDlgItem(browser, IDCANCEL);
        HWND ok = ::GetDlgItem(browser, IDOK);
        if (cancel && ok) {
            RECT place{};
            ::GetWindowRect(cancel, &place);
            POINT corner{place.left, place.top};
            ::ScreenToClient(browser, &corner);
            ::ShowWindow(cancel, SW_HIDE);
            ::SetWindowPos(ok, nullptr, corner.x, corner.y, place.right - place.left, place.bottom - place.top,
                           SWP_NOZORDER | SWP_NOACTIVATE);
        }
        if (HMENU system = ::GetSystemMenu(browser, FALSE)) ::DeleteMenu(system, SC_CLOSE, MF_BYCOMMAND);
    } else if (message == BFFM_SELCHANGED) {
        disableOkWithoutPath(browser, lParam);
    }
    return 0;
}
