#include <tarrow/ExecuteHokantourokuReceiver.h>

#include <brume/CoreMain.h>
#include <brume/ManagerAccess.h>
#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>

#include <mfc/wnd.h>
#include <mfc/winapp.h>
#include <win32/debug.h>
#include <win32/folders.h>
#include <win32/path.h>
#include <win32/process.h>
#include <win32/sync.h>
#include <win32/window.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The switch serves one run: read, then set back to "0". Any failure leaves it off.
bool takeAutoRegist() {
    bool autoRegist = false;
    try {
        Properties& properties = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA).getProperties();
        autoRegist = properties.getBoolProperty("AutoRegist");
        properties.setProperty("AutoRegist", MasterItem("0"));
    } catch (...) {
    }
    return autoRegist;
}

bool isDigits(const std::string& text) {
    if (text.empty()) return false;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// Waits for the program while the windows keep being served; the main window takes no input.
void waitPumping(HANDLE process) {
    CWnd* main = AfxGetMainWnd();
    const HWND window = main != nullptr ? main->GetSafeHwnd() : nullptr;
    const bool disabled = window != nullptr && IsWindow(window) && IsWindowEnabled(window);
    if (disabled) EnableWindow(window, FALSE);
    bool quit = false;
    int quitCode = 0;
    while (WaitForSingleObject(process, 20) == WAIT_TIMEOUT) {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                quit = true;
                quitCode = static_cast<int>(msg.wParam);
                continue;
            }
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    if (disabled && IsWindow(window)) EnableWindow(window, TRUE);
    if (quit) PostQuitMessage(quitCode);
}

}  // namespace

ExecuteHokantourokuReceiver::ExecuteHokantourokuReceiver(MacroMement* mement, CommandParameter* parameter)
    : Reciver(mement, parameter) {}

ExecuteHokantourokuReceiver::~ExecuteHokantourokuReceiver() = default;

bool ExecuteHokantourokuReceiver::action() {
    CoreMain* core = CoreMain::getInstance();
    const unsigned int product = core->getActiveProductID();
    const std::string program = rz::join(rz::join(rz::applicationFolder(), "Wendle"), "Wendle");
    std::vector<std::string> arguments = {program, "--user=" + core->getHokanUser(product), "--pass-fd=3"};

    const bool autoRegist = takeAutoRegist();
    bool byTask = false;
    CommandParameter* parameter = m_pParameter;
    if (parameter != nullptr && parameter->isExistParameter("Generalbool")) {
        byTask = getTParameter<bool>(parameter, "Generalbool")->getValue();
    }
    if (core->getAppType(product) == 1 && byTask) {
        arguments.insert(arguments.end(), {"--regist=auto", "--finish=auto", "--bytask=false"});
        if (parameter->isExistParameter("GeneralStr")) {
            const std::string number = getTParameter<std::string>(parameter, "GeneralStr")->getValue();
            if (!isDigits(number)) {
                OutputDebugString("ExecuteHokantourokuReceiver: the registration number is not digits\n");
                return false;
            }
            arguments.push_back("--registId=" + number);
        }
    } else {
        arguments.insert(arguments.end(),
                         {autoRegist ? "--regist=auto" : "--regist=manual", "--finish=manual", "--bytask=false"});
    }

    HANDLE process = rz::startProgramWithSecret(arguments, core->getHokanPass(product));
    if (process == nullptr) {
        std::string text = "登録システムを起動できません。\n" + program;
        AfxMessageBox(text.c_str(), MB_OK | MB_ICONERROR);
        return false;
    }
    waitPumping(process);
    CloseHandle(process);
    return true;
}
