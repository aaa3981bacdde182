/*
 * Starts the program, runs its message loop and holds the process-wide state other code asks for:
 * the application object, the resource module and the list of extension libraries. AfxWinMain
 * starts the display, fills in the application object, calls InitInstance and then Run. Run
 * alternates between idle passes and pumping messages, which PreTranslateMessage may consume
 * before dispatch. The settings calls go to the registry once SetRegistryKey has been called and
 * to an INI file otherwise. The application object must exist before AfxWinMain is called, and an
 * extension module must be initialised before its CDynLinkLibrary is made.
 */
#include <mfc/frame.h>
#include <mfc/gdi.h>
#include <mfc/winapp.h>
#include <mfc/wnd.h>
#include <win32/debug.h>
#include <win32/display.h>
#include <win32/folders.h>
#include <win32/module.h>
#include <win32/path.h>
#include <win32/process.h>
#include <win32/profile.h>
#include <win32/registry.h>
#include <win32/resource.h>

#include <win32/thread.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)
IMPLEMENT_DYNAMIC(CWinApp, CWinThread)
IMPLEMENT_DYNAMIC(CDynLinkLibrary, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
    ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit)
END_MESSAGE_MAP()

namespace {
// Holds the first CWinApp constructed; one made while it exists does not replace it. Atomic, so
// that other threads can read it without a lock.
std::atomic<CWinApp*> g_app{nullptr};
std::atomic<HINSTANCE> g_resource{nullptr};

struct Libraries {
    std::mutex mu;
    std::vector<CDynLinkLibrary*> list;
};
Libraries& libraries() {
    // Allocated once and never deleted, so a CDynLinkLibrary destroyed during program exit still
    // finds the mutex and the list.
    static Libraries* l = new Libraries;
    return *l;
}
}  // namespace

CWinThread::CWinThread() : m_nThreadID(GetCurrentThreadId()) {}
CWinThread::~CWinThread() = default;

CWnd* CWinThread::GetMainWnd() {
    return m_pActiveWnd ? m_pActiveWnd : m_pMainWnd;
}

BOOL CWinThread::InitInstance() {
    return FALSE;
}

int CWinThread::ExitInstance() {
    // The last message taken by the pump is WM_QUIT when Run ends, and its wParam is the code
    // given to PostQuitMessage.
    return static_cast<int>(m_msgCur.wParam);
}

BOOL CWinThread::PreTranslateMessage(MSG* pMsg) {
    CWnd* pMainWnd = AfxGetMainWnd();
    if (CWnd::WalkPreTranslateTree(pMainWnd ? pMainWnd->m_hWnd : nullptr, pMsg)) return TRUE;
    // a window outside the main window's tree: the main window has its say too
    if (pMainWnd && pMsg->hwnd) {
        HWND top = ::GetAncestor(pMsg->hwnd, GA_ROOT);
        if (top != pMainWnd->m_hWnd) return pMainWnd->PreTranslateMessage(pMsg);
    }
    return FALSE;
}

BOOL CWinThread::PumpMessage() {
    if (!::GetMessage(&m_msgCur, nullptr, 0, 0)) return FALSE;
    if (m_msgCur.message != WM_KICKIDLE && !PreTranslateMessage(&m_msgCur)) {
        ::TranslateMessage(&m_msgCur);
        ::DispatchMessage(&m_msgCur);
    }
    return TRUE;
}

BOOL CWinThread::IsIdleMessage(MSG* pMsg) {
    // painting and the mouse resting where it was leave the update pass alone, as in MFC
    static thread_local POINT lastMouse{-1, -1};
    if (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_NCMOUSEMOVE) {
        // A second move at the same screen position is not real movement. After one at (10, 20),
        // another at (10, 20) gives FALSE and one at (11, 20) gives TRUE. The last position is
        // kept per thread.
        bool same = pMsg->pt.x == lastMouse.x && pMsg->pt.y == lastMouse.y;
        lastMouse = pMsg->pt;
        return same ? FALSE : TRUE;
    }
    return pMsg->message != WM_TIMER && pMsg->message != WM_KICKIDLE && pMsg->message != WM_PAINT &&
           pMsg->message != 0x0118u;
}

BOOL CWinThread::OnIdle(LONG lCount) {
    if (lCount <= 0) {
        // the update pass: the main window's commands and its bars
        CWnd* pMainWnd = m_pMainWnd;
        if (pMainWnd && pMainWnd->m_hWnd && pMainWnd->IsWindowVisible()) {
            AfxCallWndProc(pMainWnd, pMainWnd->m_hWnd, WM_IDLEUPDATECMDUI, TRUE, 0);
            pMainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
        }
    } else {
        // Temporary wrappers, such as those FromHandle returns, live only until this pass, so code
        // must not keep them across a return to the message loop.
        CWnd::DeleteTempMap();
        CMenu::DeleteTempMap();
        CGdiObject::DeleteTempMap();
        CDC::DeleteTempMap();
    }
    return lCount < 1;  // one more call frees the temporary objects
}

int CWinThread::Run() {
    BOOL bIdle = TRUE;
    LONG lIdleCount = 0;
    MSG msg;
    for (;;) {
        // Idle passes run only while the queue is empty. The base OnIdle returns TRUE for 0 and
        // FALSE for 1, so after two passes bIdle is cleared and the loop below blocks in
        // GetMessage instead of spinning. PM_NOREMOVE leaves the message for PumpMessage.
        while (bIdle && !::PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            if (!OnIdle(lIdleCount++)) bIdle = FALSE;
        }
        do {
            if (!PumpMessage()) return ExitInstance();
            // m_msgCur still holds the message just handled. Only one that may have changed
            // something starts the idle count over, so timers and paints do not set off further
            // update passes.
            if (IsIdleMessage(&m_msgCur)) {
                bIdle = TRUE;
                lIdleCount = 0;
            }
        } while (::PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE));
    }
}

CCommandLineInfo::CCommandLineInfo() : m_nShellCommand(FileNew) {}
CCommandLineInfo::~CCommandLineInfo() = default;

void CCommandLineInfo::ParseParam(const char* pszParam, BOOL bFlag, BOOL) {
    if (bFlag) {
        CString p = pszParam;
        if (p.CompareNoCase("nologo") == 0 || p.CompareNoCase("unregserver") == 0) m_bShowSplash = FALSE;
        if (p.CompareNoCase("embedding") == 0) {
            m_bShowSplash = FALSE;
            m_bRunEmbedded = TRUE;
        }
        if (p.CompareNoCase("automation") == 0) {
            m_bShowSplash = FALSE;
            m_bRunAutomated = TRUE;
        }
        return;
    }
    // Only the first name is taken. It turns FileNew into FileOpen, while a command a derived
    // class has already chosen stays.
    if (m_strFileName.IsEmpty()) {
        m_strFileName = pszParam;
        if (m_nShellCommand == FileNew) m_nShellCommand = FileOpen;
    }
}

CWinApp::CWinApp(LPCTSTR lpszAppName) {
    if (lpszAppName) {
        m_appName = lpszAppName;
        // Points into m_appName's own text, so it has to be set again whenever that string is
        // assigned.
        m_pszAppName = m_appName;
    }
    CWinApp* expected = nullptr;
    g_app.compare_exchange_strong(expected, this);
}

CWinApp::~CWinApp() {
    SelectPrinter(nullptr, nullptr, TRUE);
    CWinApp* expected = this;
    g_app.compare_exchange_strong(expected, nullptr);
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

int CWinApp::ExitInstance() {
    return CWinThread::ExitInstance();
}

BOOL CWinApp::OnIdle(LONG lCount) {
    return CWinThread::OnIdle(lCount);
}

void CWinApp::SetAppName(LPCTSTR lpszAppName) {
    m_appName = lpszAppName ? lpszAppName : "";
    m_pszAppName = m_appName;
}

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey) {
    m_registryKey = lpszRegistryKey ? lpszRegistryKey : "";
    m_pszRegistryKey = m_registryKey;
    // The profile name is a copy of the application name at this moment; a later SetAppName does
    // not change where settings are stored.
    m_profileName = m_pszAppName ? m_pszAppName : "";
    m_pszProfileName = m_profileName;
}

namespace {
// HKCU\Software\<registry key>\<application>\<section>, created when asked to.
HKEY sectionKey(CWinApp& app, LPCTSTR section, bool create) {
    // With registry key Tools, application Edit and section Window the path is
    // Software\Tools\Edit\Window. The caller closes the key returned; null means it could not be
    // opened or created.
    std::string path = std::string("Software\\") + app.m_pszRegistryKey + "\\" +
                       (app.m_pszProfileName ? app.m_pszProfileName : "") + "\\" + section;
    HKEY key = nullptr;
    LONG rc = create ? RegCreateKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_WRITE | KEY_READ, nullptr, &key, nullptr)
                     : RegOpenKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key);
    return rc == ERROR_SUCCESS ? key : nullptr;
}

std::string iniFile(CWinApp& app) {
    // An absolute profile name is used as it stands. Any other is placed in the application data
    // folder; without a profile name, an executable name of edit gives edit.INI there.
    if (app.m_pszProfileName && rz::isAbsolute(app.m_pszProfileName)) return app.m_pszProfileName;
    std::string folder;
    rz::specialFolder(CSIDL_APPDATA, folder);
    std::string name = app.m_pszProfileName ? app.m_pszProfileName
                                             : std::string(app.m_pszExeName ? app.m_pszExeName : "app") + ".INI";
    return rz::join(folder, name);
}
}  // namespace

CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault) {
    if (m_pszRegistryKey) {
        HKEY key = sectionKey(*this, lpszSection, false);
        if (!key) return lpszDefault ? lpszDefault : "";
        DWORD type = 0, size = 0;
        CString result = lpszDefault ? lpszDefault : "";
        if (RegQueryValueEx(key, lpszEntry, nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_SZ) {
            // The first query gives only type and size. The spare zero byte ends the text even if
            // the stored value lacks a terminator.
            std::string buf(size + 1, '\0');
            if (RegQueryValueEx(key, lpszEntry, nullptr, &type, reinterpret_cast<LPBYTE>(buf.data()), &size) ==
                ERROR_SUCCESS)
                result = buf.c_str();
        }
        RegCloseKey(key);
        return result;
    }
    char buf[4096];
    GetPrivateProfileString(lpszSection, lpszEntry, lpszDefault ? lpszDefault : "", buf, sizeof buf,
                            iniFile(*this).c_str());
    return CString(buf);
}

// A null lpszValue deletes the entry. In the registry, deleting one that is not there returns
// FALSE.
BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue) {
    if (m_pszRegistryKey) {
        HKEY key = sectionKey(*this, lpszSection, true);
        if (!key) return FALSE;
        LONG rc = lpszEntry == nullptr ? ERROR_SUCCESS
                  : lpszValue == nullptr
                      ? RegDeleteValue(key, lpszEntry)
                      : RegSetValueEx(key, lpszEntry, 0, REG_SZ, reinterpret_cast<const BYTE*>(lpszValue),
                                      static_cast<DWORD>(std::char_traits<char>::length(lpszValue) + 1));
        RegCloseKey(key);
        return rc == ERROR_SUCCESS;
    }
    return WritePrivateProfileString(lpszSection, lpszEntry, lpszValue, iniFile(*this).c_str());
}

UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault) {
    if (m_pszRegistryKey) {
        HKEY key = sectionKey(*this, lpszSection, false);
        if (!key) return static_cast<UINT>(nDefault);
        DWORD type = 0, value = 0, size = sizeof value;
        LONG rc = RegQueryValueEx(key, lpszEntry, nullptr, &type, reinterpret_cast<LPBYTE>(&value), &size);
        RegCloseKey(key);
        // A value of another type counts as missing. Negative numbers come back as unsigned: -1 is
        // returned as 4294967295 and turns into -1 again when stored in an int.
        return rc == ERROR_SUCCESS && type == REG_DWORD ? value : static_cast<UINT>(nDefault);
    }
    return GetPrivateProfileInt(lpszSection, lpszEntry, nDefault, iniFile(*this).c_str());
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue) {
    if (m_pszRegistryKey) {
        HKEY key = sectionKey(*this, lpszSection, true);
        if (!key) return FALSE;
        DWORD value = static_cast<DWORD>(nValue);
        LONG rc = RegSetValueEx(key, lpszEntry, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
        RegCloseKey(key);
        return rc == ERROR_SUCCESS;
    }
    return WriteProfileString(lpszSection, lpszEntry, std::to_string(nValue).c_str());
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo) {
    std::vector<std::string> args = rz::splitCommandLine(m_lpCmdLine ? m_lpCmdLine : "");
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        BOOL bFlag = !a.empty() && (a[0] == '/' || a[0] == '-');
        // For /nologo a.txt, ParseParam gets nologo as a flag and then a.txt as a name marked
        // last. Only one leading character is removed, so --x arrives as -x.
        rCmdInfo.ParseParam(bFlag ? a.c_str() + 1 : a.c_str(), bFlag, i + 1 == args.size());
    }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo) {
    return rCmdInfo.m_nShellCommand == CCommandLineInfo::FileNothing ? TRUE : FALSE;
}

void CWinApp::OnAppExit() {
    if (m_pMainWnd && m_pMainWnd->m_hWnd) m_pMainWnd->SendMessage(WM_CLOSE);
}

int CWinApp::DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT) {
    return ::MessageBox(AfxGetSafeOwner(), lpszPrompt, m_pszAppName ? m_pszAppName : "", nType);
}

HWND AfxGetSafeOwner() {
    // the window the person works in: a dialog over the frame (a register shown maximised, say)
    // owns the box, which then stands over that dialog and holds it while it asks, not over the
    // frame behind it
    CWnd* main = AfxGetMainWnd();
    HWND active = ::GetActiveWindow();
    if (active && ::IsWindowVisible(active) && ::IsWindowEnabled(active)) return active;
    return main ? main->m_hWnd : nullptr;
}

CWinApp* AfxGetApp() {
    return g_app.load();
}

CWinThread* AfxGetThread() {
    return AfxGetApp();
}

HINSTANCE AfxGetResourceHandle() {
    HINSTANCE h = g_resource.load();
    if (h) return h;
    CWinApp* app = AfxGetApp();
    return app && app->m_hInstance ? app->m_hInstance : GetModuleHandle(nullptr);
}

void AfxSetResourceHandle(HINSTANCE hInstResource) {
    g_resource.store(hInstResource);
}

HINSTANCE AfxFindResourceHandle(LPCTSTR lpszName, LPCTSTR lpszType) {
    HINSTANCE first = AfxGetResourceHandle();
    if (FindResource(first, lpszName, lpszType)) return first;
    // Handles are copied under the lock and searched after it is released, so the lookups in these
    // modules do not run while the mutex is held.
    std::vector<HMODULE> modules;
    {
        Libraries& l = libraries();
        std::lock_guard<std::mutex> lock(l.mu);
        for (CDynLinkLibrary* d : l.list) modules.push_back(d->m_hResource);
    }
    for (HMODULE m : modules) {
        if (m && FindResource(m, lpszName, lpszType)) return m;
    }
    // Nothing was found: the default module comes back, not null, so the caller's own lookup is
    // what fails.
    return first;
}

HINSTANCE AfxGetInstanceHandle() {
    CWinApp* app = AfxGetApp();
    return app && app->m_hInstance ? app->m_hInstance : GetModuleHandle(nullptr);
}

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT nIDHelp) {
    CWinApp* app = AfxGetApp();
    if (app) return app->DoMessageBox(lpszText, nType, nIDHelp);
    return ::MessageBox(nullptr, lpszText, "", nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
    char buf[2048];
    // If the string is missing, the box shows empty text instead of whatever the stack held.
    buf[0] = '\0';
    LoadString(AfxGetResourceHandle(), nIDPrompt, buf, sizeof buf);
    return AfxMessageBox(buf, nType, nIDHelp == static_cast<UINT>(-1) ? nIDPrompt : nIDHelp);
}

int AfxWinMain(HINSTANCE hInstance, HINSTANCE, LPSTR lpCmdLine, int nCmdShow) {
    CWinApp* app = AfxGetApp();
    if (!app) return -1;
    // the display the environment asks for; none there ends the program with GTK's reason
    std::string error;
    if (!rz::display::start(rz::display::modeFromEnvironment(), error)) {
        rz::debugLineForPeople(rz::fileName(rz::moduleFileName(nullptr)) + ": " + error + "\n");
        return 1;
    }
    // Runs on each return below, after the return value has been worked out, so the display is
    // still up while Run and ExitInstance execute.
    struct Stop {
        ~Stop() { rz::display::stop(); }
    } stop;
    app->m_hInstance = hInstance;
    app->m_lpCmdLine = lpCmdLine;
    app->m_nCmdShow = nCmdShow;
    if (!app->InitInstance()) {
        if (app->m_pMainWnd && app->m_pMainWnd->m_hWnd) app->m_pMainWnd->DestroyWindow();
        return app->ExitInstance();
    }
    return app->Run();
}

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule) {
    if (state.bInitialized) return TRUE;
    if (!hModule) return FALSE;
    state.hModule = hModule;
    state.hResource = hModule;
    state.pFirstSharedClass = nullptr;
    state.bInitialized = TRUE;
    return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll) {
    if (!state.bInitialized) return;
    std::vector<CDynLinkLibrary*> gone;
    {
        Libraries& l = libraries();
        std::lock_guard<std::mutex> lock(l.mu);
        for (CDynLinkLibrary* d : l.list) {
            if (bAll || d->m_hModule == state.hModule) gone.push_back(d);
        }
    }
    // Deleting has to wait until the lock is released: the CDynLinkLibrary destructor takes the
    // same mutex, which is not recursive, and also alters the list walked above. As the objects
    // are deleted here, they must have been created with new.
    for (CDynLinkLibrary* d : gone) delete d;
    state.bInitialized = FALSE;
}

// Copies the module handles from state, so AfxInitExtensionModule must have filled it first. The
// order of registration is also the search order in AfxFindResourceHandle.
CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem)
    : m_hModule(state.hModule), m_hResource(state.hResource), m_bSystem(bSystem) {
    Libraries& l = libraries();
    std::lock_guard<std::mutex> lock(l.mu);
    l.list.push_back(this);
}

CDynLinkLibrary::~CDynLinkLibrary() {
    Libraries& l = libraries();
    std::lock_guard<std::mutex> lock(l.mu);
    l.list.erase(std::remove(l.list.begin(), l.list.end(), this), l.list.end());
}
