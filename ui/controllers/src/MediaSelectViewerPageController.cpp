/*
 * Offers two ways on from the page: button 1145 runs an external viewer and waits for it, button
 * 1146 moves the wizard to another page and reports that by command. Clicks and the Return key
 * both end in runButton, which wraps the step in tarrow::guardedWizardStep. The viewer's exit code
 * decides whether the wizard ends, goes back or stays.
 */
#include <tarrow/MediaSelectViewerPageController.h>

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/WIZ_PARAM.h>

#include "CMediaReadSheet.h"

#include <brume/CoreMain.h>
#include <brume/MsgLoader.h>
#include <brume/StringUtil.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>

#include <garnox/CommonFunction.h>

#include <mfc/winapp.h>
#include <win32/handle.h>
#include <win32/input.h>
#include <win32/path.h>
#include <win32/process.h>
#include <win32/sync.h>

MediaSelectViewerPageController::MediaSelectViewerPageController(unsigned int productID, Observer* observer)
    : MediaReadPageController<CMediaSelectViewerPage>(productID, observer) {}

MediaSelectViewerPageController::MediaSelectViewerPageController(unsigned int productID, Observer* observer, VisitorWnd* page)
    : MediaReadPageController<CMediaSelectViewerPage>(productID, observer, page) {}

MediaSelectViewerPageController::~MediaSelectViewerPageController() = default;

// True says that the ID belongs to one of the two buttons, not that the step succeeded: readFirst
// and readMulti return nothing and give up quietly when the page or its sheet is missing.
bool MediaSelectViewerPageController::runButton(UINT id) {
    switch (id) {
    case 1145: tarrow::guardedWizardStep([this] { readFirst(); }); return true;
    case 1146: tarrow::guardedWizardStep([this] { readMulti(); }); return true;
    default: return false;
    }
}

bool MediaSelectViewerPageController::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && HIWORD(wParam) == 0) {
        runButton(LOWORD(wParam));
        return false;
    }
    MediaReadPageController<CMediaSelectViewerPage>::WindowProc(message, wParam, lParam);
    return false;
}

// Return runs the button that has the focus, provided it is a direct child of the page; any other
// key or focus gives false.
bool MediaSelectViewerPageController::PreTranslateMessage(MSG* pMsg) {
    if (pMsg == nullptr || pMsg->message != WM_KEYDOWN || pMsg->wParam != VK_RETURN) return false;
    HWND focus = ::GetFocus();
    if (focus == nullptr || m_pWnd == nullptr || ::GetParent(focus) != m_pWnd->GetSafeHwnd()) return false;
    const UINT id = static_cast<UINT>(::GetDlgCtrlID(focus));
    if (id != 1145 && id != 1146) return false;
    return runButton(id);
}

// The program path must stay first, since readFirst logs arguments.front() as the program that did
// not start.
std::vector<std::string> MediaSelectViewerPageController::viewerArguments() {
    CoreMain* core = CoreMain::getInstance();
    const std::string program = rz::join(rz::join(CoreMain::getApplicationPath(), "Viewer"), "Glimmet.exe");
    return {program, "-S0", "-C", "-M" + CoreMain::getMasterPath(core->getActiveProductID())};
}

void MediaSelectViewerPageController::readFirst() {
    if (m_pWnd == nullptr || !::IsWindow(m_pWnd->GetSafeHwnd())) return;
    CMediaReadSheet* sheet = tarrow::wizardSheetOf(m_pWnd);
    if (sheet == nullptr) return;
    CWnd* main = AfxGetMainWnd();
    HWND mainWindow = main != nullptr ? main->GetSafeHwnd() : nullptr;

    const std::vector<std::string> arguments = viewerArguments();
    HANDLE viewer = rz::startHiddenProgram(arguments);
    // The windows are hidden only after this test, so a failed start leaves them visible.
    // GetLastError is read before the logging and the message box, which could overwrite it.
    if (viewer == nullptr) {
        // a viewer that does not start leaves the user on this page with the reason
        const std::string reason = MsgLoader::getMessageStringFromWinAPI(GetLastError());
        CommonFunction::generalLogging(formatString("ビューアを起動できませんでした。%s %s", arguments.front().c_str(), reason.c_str()), 300, nullptr);
        AfxMessageBox("ビューアを起動できませんでした。", MB_ICONSTOP | MB_OK);
        return;
    }
    if (mainWindow != nullptr) ::ShowWindow(mainWindow, SW_HIDE);
    sheet->ShowWindow(SW_HIDE);
    DWORD code = STILL_ACTIVE;
    // Polls the exit code, waiting up to 1000 ms between looks; the wait ends early when the
    // process does.
    for (;;) {
        // An exit code that cannot be read is taken as 0 and so follows the same path as a normal
        // finish.
        if (!GetExitCodeProcess(viewer, &code)) {
            code = 0;
            break;
        }
        if (code != STILL_ACTIVE) break;
        WaitForSingleObject(viewer, 1000);
    }
    CloseHandle(viewer);
    sheet->ShowWindow(SW_SHOW);
    if (mainWindow != nullptr) ::ShowWindow(mainWindow, SW_SHOW);
    ::SetForegroundWindow(sheet->GetSafeHwnd());

    // Code 0 closes the sheet with result 7 and posts the exit command to the main window, 20
    // presses the wizard's Back button, and any other code just leaves the page showing again.
    if (code == 0) {
        sheet->EndDialog(7);
        if (mainWindow != nullptr) ::PostMessage(mainWindow, WM_USER, MenuCommand::AppExit, 0);
    } else if (code == 20) {
        sheet->PostMessage(PSM_PRESSBUTTON, PSBTN_BACK, 0);
    }
}

void MediaSelectViewerPageController::readMulti() {
    if (m_pWnd == nullptr || !::IsWindow(m_pWnd->GetSafeHwnd())) return;
    CMediaReadSheet* sheet = tarrow::wizardSheetOf(m_pWnd);
    if (sheet == nullptr) return;
    // The page is switched first, so the handling of PageActivated finds the sheet already on its
    // new page.
    sheet->SetActivePage(1);
    WIZ_PARAM record;
    record.currentPage = 17;
    record.nextPage = 2;
    record.sheet = sheet;
    record.page = m_pWnd;
    CommandParameter* parameter = tarrow::wizParameter(m_productID, Command::PageActivated, record);
    parameter->setParameter("GeneralUint", new TParameter<unsigned int>(3));
    runDefaultCommand(m_productID, Command::PageActivated, parameter);
}
