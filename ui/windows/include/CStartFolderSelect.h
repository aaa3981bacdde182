// The chooser of where the medium information is kept: a folder picker with OK alone (in the
// place of Cancel) and no Close command; Escape still answers 2, so its caller can stop asking.
#pragma once

#include "CFolderDialog.h"

class CStartFolderSelect : public CFolderDialog {
public:
    // The caption is not used: the chooser has its own.
    CStartFolderSelect(CWnd* owner, CString initialFolder, CString prompt, CString caption);
    ~CStartFolderSelect() override;

    int DoModal() override;

private:
    static int browseCallback(HWND browser, UINT message, LPARAM lParam, LPARAM data);
};
