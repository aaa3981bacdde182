// Driving the output dialogs in a test: a posted click of a control, the Save As dialog answered
// with a filter (1 HTML, 2 XML) and a path, and xmllint's judgement of a written file.
#pragma once

#include <testkit/testkit.h>
#include <win32/combobox.h>
#include <win32/commdlg.h>
#include <win32/dialog.h>
#include <win32/window.h>

#include <string>
#include <vector>

namespace tarrow_test {

inline void postClick(HWND dialog, int id) {
    PostMessage(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

inline void answerSaveAs(HWND saveDialog, int filter, const std::string& path) {
    HWND box = GetDlgItem(saveDialog, RZ_OFN_FILTER);
    SendMessage(box, CB_SETCURSEL, static_cast<WPARAM>(filter - 1), 0);
    SendMessage(saveDialog, WM_COMMAND, MAKEWPARAM(RZ_OFN_FILTER, CBN_SELCHANGE), reinterpret_cast<LPARAM>(box));
    SetDlgItemText(saveDialog, RZ_OFN_NAME, path.c_str());
    SendMessage(saveDialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

// 0 when xmllint finds the file well formed (with --html: parses it as HTML).
inline int xmllint(const std::vector<std::string>& arguments, std::string& err) {
    std::vector<std::string> command = {"/usr/bin/xmllint", "--noout"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::string out;
    return rz::test::runProcess(command, out, err);
}

}  // namespace tarrow_test
