#include "OmbrelApp.h"

#include "MainFrm.h"
#include "resource.h"

#include <win32/module.h>
#include <win32/ownedmodule.h>
#include <win32/path.h>
#include <win32/process.h>
#include <win32/registry.h>
#include <win32/resource.h>
#include <win32/sync.h>
#include <win32/timeapi.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>

namespace {

const char kInstanceMutex[] = "h_RillowOrder_Vesk_PrevInstance";
const char kFrameworkLibrary[] = "Garnox.dll";
const char kProductKey[] = "SOFTWARE\\Orvane\\Tamsk\\Rillow";
const char kRegistryRootPrefix[] = "Orvane\\Tamsk\\Rillow\\";
const char kOtherProgramKey[] = "Software\\Orvane\\Quibo\\Hexley.ini\\Hexley";
const char kOtherProgramValue[] = "ShowErrorLogCheck";
const long long kStartWaitSeconds = 3;

typedef void (*InitializeFunc)(unsigned int productID);
typedef HWND (*GetCommandTargetFunc)(unsigned int productID);

CString loadText(UINT id) {
    return CString(rz::loadString(RzThisModule(), id).c_str());
}

// The start wait of this run: 3 seconds, or fewer when ROROZ_START_WAIT says so.
long long startWaitSeconds() {
    const char* text = std::getenv("ROROZ_START_WAIT");
    if (text == nullptr || *text < '0' || *text > '9') return kStartWaitSeconds;
    const long long seconds = std::strtoll(text, nullptr, 10);
    return seconds < kStartWaitSeconds ? seconds : kStartWaitSeconds;
}

bool closeAfterStart() {
    const char* text = std::getenv("ROROZ_CLOSE_AFTER_START");
    return text != nullptr && *text != '\0';
}

}  // namespace

CCommandLineInfoEx::CCommandLineInfoEx() : m_bSplash(true) {}
CCommandLineInfoEx::~CCommandLineInfoEx() = default;

void CCommandLineInfoEx::ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast) {
    CCommandLineInfo::ParseParam(pszParam, bFlag, bLast);
    if (bFlag && pszParam != nullptr && (pszParam[0] == 'S' || pszParam[0] == 's')) {
        if (pszParam[1] == '0') m_bSplash = false;
        if (pszParam[1] == '1') m_bSplash = true;
    }
    if (!m_bSplash) m_bShowSplash = FALSE;
}

COmbrelApp::COmbrelApp(unsigned int productID)
    : m_shellProductID(productID), m_productID(0), m_hFramework(nullptr), m_hMutex(nullptr), m_bSavedSetting(false), m_savedType(REG_NONE),
      m_bFailed(false) {}

COmbrelApp::~COmbrelApp() = default;

void COmbrelApp::ParseShellCommandLine(LPCTSTR commandLine, CCommandLineInfo& info) {
    const std::vector<std::string> words = rz::splitCommandLine(commandLine != nullptr ? commandLine : "");
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        const bool flag = !word.empty() && (word[0] == '-' || (word[0] == '/' && word.find('/', 1) == std::string::npos));
        info.ParseParam(flag ? word.c_str() + 1 : word.c_str(), flag, i + 1 == words.size());
    }
}

CMainFrame* COmbrelApp::GetMainFrame() const {
    return dynamic_cast<CMainFrame*>(m_pMainWnd);
}

BOOL COmbrelApp::InitInstance() {
    if (!checkSingleInstance()) return FALSE;
    m_productID = m_shellProductID;
    // ActiveX hosting, COM, GDI+ and 3-D controls have nothing to start on this platform.
    if (m_pszAppName == nullptr) SetAppName(loadText(IDS_APP_TITLE));
    // Without a registry root the profile is an ini file named after the program.
    if (m_pszExeName == nullptr) {
        m_exeName = rz::fileName(rz::moduleFileName(nullptr)).c_str();
        m_pszExeName = m_exeName;
    }
    setProductRegistryRoot();
    loadWizardSettings();

    m_nCmdShow = SW_HIDE;
    CMainFrame* frame = new CMainFrame;
    m_pMainWnd = frame;
    if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) m_pMainWnd = nullptr;

    CCommandLineInfoEx cmdInfo;
    ParseShellCommandLine(m_lpCmdLine, cmdInfo);
    const long long startTime = static_cast<long long>(std::time(nullptr));
    // The splash window belongs to another product; this one never shows it.
    cmdInfo.m_nShellCommand = CCommandLineInfo::FileNothing;
    if (!ProcessShellCommand(cmdInfo)) return FALSE;

    if (!loadFramework(m_productID)) return FALSE;
    waitForStartTime(startTime);
    quietOtherProgram();

    frame = GetMainFrame();
    if (frame == nullptr) return FALSE;  // the user interface closed the frame during start-up
    frame->ShowWindow(m_nCmdShow);
    frame->UpdateWindow();
    frame->DrawMenuBar();
    // Sent, not posted: the start command has run when the call returns.
    frame->SendMessage(WM_USER, OMBREL_REQUEST_START, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(cmdInfo.m_strFileName)));

    if (closeAfterStart() && m_pMainWnd != nullptr) m_pMainWnd->PostMessage(WM_CLOSE);
    return TRUE;
}

int COmbrelApp::ExitInstance() {
    restoreOtherProgram();
    rz::OwnedModule::adopt(m_hFramework).reset();
    m_hFramework = nullptr;
    if (m_hMutex != nullptr) {
        if (ReleaseMutex(m_hMutex)) CloseHandle(m_hMutex);
        m_hMutex = nullptr;
    }
    const int result = CWinApp::ExitInstance();
    return m_bFailed ? 1 : result;
}

// The lock is created owned in one step: there is no moment between looking for another copy
// and taking the lock, and no other user's lock can stand in the way.
bool COmbrelApp::checkSingleInstance() {
    HANDLE mutex = CreateMutex(nullptr, TRUE, kInstanceMutex);
    if (mutex == nullptr) return false;
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return false;
    }
    m_hMutex = mutex;
    return true;
}

void COmbrelApp::setProductRegistryRoot() {
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, kProductKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return;
    char name[16];
    std::snprintf(name, sizeof name, "%u", m_productID);
    char data[260 + 1] = {};
    DWORD type = 0;
    DWORD size = 260;
    if (RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<LPBYTE>(data), &size) == ERROR_SUCCESS &&
        (type == REG_SZ || type == REG_EXPAND_SZ)) {
        CString root = kRegistryRootPrefix;
        root += data;
        SetRegistryKey(root);
    }
    RegCloseKey(key);
}

void COmbrelApp::quietOtherProgram() {
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, kOtherProgramKey, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) return;
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueEx(key, kOtherProgramValue, nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
        std::vector<unsigned char> value(size);
        if (RegQueryValueEx(key, kOtherProgramValue, nullptr, &type, value.empty() ? nullptr : value.data(), &size) ==
            ERROR_SUCCESS) {
            value.resize(size);
            m_savedType = type;
            m_savedValue.swap(value);
            m_bSavedSetting = true;
            RegSetValueEx(key, kOtherProgramValue, 0, REG_SZ, reinterpret_cast<const BYTE*>("0"), 1);
        }
    }
    RegCloseKey(key);
}

void COmbrelApp::restoreOtherProgram() {
    if (!m_bSavedSetting) return;
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, kOtherProgramKey, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) return;
    RegSetValueEx(key, kOtherProgramValue, 0, m_savedType, m_savedValue.empty() ? nullptr : m_savedValue.data(),
                  static_cast<DWORD>(m_savedValue.size()));
    RegCloseKey(key);
    m_bSavedSetting = false;
}

// Counted in whole seconds of the wall clock, without pumping messages, as the start screen of
// the product expects at least this much time.
void COmbrelApp::waitForStartTime(long long startTime) {
    const long long until = startTime + startWaitSeconds();
    while (static_cast<long long>(std::time(nullptr)) < until) Sleep(50);
}

void COmbrelApp::showError(const CString& text) {
    m_bFailed = true;
    AfxMessageBox(text, MB_OK | MB_ICONERROR);
}

bool COmbrelApp::loadFramework(unsigned int productID) {
    HMODULE framework = LoadLibrary(kFrameworkLibrary);
    if (framework == nullptr) {
        const DWORD error = GetLastError();
        CString text;
        text.Format(loadText(IDP_LOAD_LIBRARY_FAILED), kFrameworkLibrary, RzSystemErrorText(error).c_str());
        showError(text);
        return false;
    }
    m_hFramework = framework;

    auto initialize = reinterpret_cast<InitializeFunc>(reinterpret_cast<void*>(GetProcAddress(framework, "Initialize")));
    CString failed;
    if (initialize == nullptr) {
        failed.Format(loadText(IDP_INITIALIZE_FAILED), "");
        showError(failed);
        return false;
    }
    try {
        initialize(productID);
    } catch (const std::exception& e) {
        failed.Format(loadText(IDP_INITIALIZE_FAILED), e.what());
        showError(failed);
        return false;
    } catch (...) {
        // whatever else it throws stops the start-up the same way, with no detail to show
        failed.Format(loadText(IDP_INITIALIZE_FAILED), "");
        showError(failed);
        return false;
    }

    auto getCommandTarget =
        reinterpret_cast<GetCommandTargetFunc>(reinterpret_cast<void*>(GetProcAddress(framework, "GetCommandTarget")));
    CWnd* target = nullptr;
    try {
        if (getCommandTarget != nullptr) target = CWnd::FromHandlePermanent(getCommandTarget(productID));
    } catch (...) {
        target = nullptr;
    }
    CMainFrame* frame = GetMainFrame();
    if (target == nullptr || frame == nullptr) {
        showError(loadText(IDP_COMMAND_TARGET_FAILED));
        return false;
    }
    frame->SetCommandTarget(target);
    return true;
}

namespace {

std::vector<std::string> commaList(const CString& text) {
    std::vector<std::string> items;
    std::string item;
    const std::string all(static_cast<LPCTSTR>(text));
    for (size_t i = 0; i < all.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(all[i]);
        // a comma is never the second byte of a double-byte character
        if (rz::isLeadByte(c)) {
            item += all[i];
            if (i + 1 < all.size()) item += all[++i];
            continue;
        }
        if (all[i] == ',') {
            if (!item.empty()) items.push_back(item);
            item.clear();
            continue;
        }
        item += all[i];
    }
    if (!item.empty()) items.push_back(item);
    return items;
}

}  // namespace

void COmbrelApp::loadWizardSettings() {
    const char* const section = "Wizard";
    auto flag = [&](const char* name, bool current) { return GetProfileInt(section, name, current ? 1 : 0) != 0; };
    setHoldSpecSelect(flag("HoldSpecSelect", holdSpecSelect()));
    setHoldCheckSelect(flag("HoldCheckSelect", holdCheckSelect()));
    setSpecAutoSelect(flag("SpecAutoSelect", specAutoSelect()));
    setCheckEnabled(flag("CheckEnabled", checkEnabled()));
    setStayOpen(flag("StayOpen", stayOpen()));
    setKeepWizardOpen(flag("KeepWizardOpen", keepWizardOpen()));
    setIndustryList(commaList(GetProfileString(section, "IndustryList", "")));
    // a department is "code:name"; an entry without the colon is a code alone
    std::vector<std::pair<std::string, std::string>> departments;
    for (const std::string& entry : commaList(GetProfileString(section, "DepartmentList", ""))) {
        const size_t colon = entry.find(':');
        departments.emplace_back(entry.substr(0, colon), colon == std::string::npos ? "" : entry.substr(colon + 1));
    }
    setDepartmentList(std::move(departments));
    const CString preset = GetProfileString(section, "IndexPreset", "");
    setIndexPreset(preset.IsEmpty(), std::string(static_cast<LPCTSTR>(preset)));
    setSpecAutoSelected(false);
    setFirstPassDone(false);
}

int ombrelMain() {
    std::vector<std::string> args = rz::splitCommandLine(GetCommandLine());
    if (!args.empty()) args.erase(args.begin());
    std::string commandLine = rz::joinCommandLine(args);
    return AfxWinMain(GetModuleHandle(nullptr), nullptr, &commandLine[0], SW_SHOWNORMAL);
}
