// CWinThread and CWinApp: the application object of the process (AfxGetApp) and the
// user-interface thread's message loop with idle processing:
//   GetMessage → PreTranslateMessage (the window and its parents up to the main window) →
//   DispatchMessage; when the queue is empty, OnIdle(0) updates the commands of the main window and
//   its descendants (WM_IDLEUPDATECMDUI), OnIdle(1) frees temporary window objects.
// Profile settings go to HKEY_CURRENT_USER\Software\<registry key>\<application name>\<section>
// once SetRegistryKey was called, else to an ini file named after the program.
#pragma once

#include <mfc/cmdtarget.h>
#include <mfc/cstring.h>
#include <win32/printer.h>
#include <win32/window.h>

class CWnd;

class CWinThread : public CCmdTarget {
    DECLARE_DYNAMIC(CWinThread)
public:
    CWinThread();
    ~CWinThread() override;

    // The thread's main window: its destruction ends the message loop.
    CWnd* m_pMainWnd = nullptr;
    CWnd* m_pActiveWnd = nullptr;
    BOOL m_bAutoDelete = TRUE;
    DWORD m_nThreadID = 0;
    MSG m_msgCur{nullptr, 0, 0, 0, 0, {0, 0}};

    virtual CWnd* GetMainWnd();

    virtual BOOL InitInstance();
    virtual int Run();
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual BOOL PumpMessage();
    virtual BOOL OnIdle(LONG lCount);
    virtual BOOL IsIdleMessage(MSG* pMsg);
    virtual int ExitInstance();
};

class CCommandLineInfo : public CObject {
public:
    enum { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppRegister, AppUnregister, FileNothing = -1 } m_nShellCommand;
    BOOL m_bShowSplash = TRUE;
    BOOL m_bRunEmbedded = FALSE;
    BOOL m_bRunAutomated = FALSE;
    CString m_strFileName;

    CCommandLineInfo();
    ~CCommandLineInfo() override;
    // One argument: bFlag when it began with '/' or '-' (removed from pszParam).
    virtual void ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast);
};

class CWinApp : public CWinThread {
    DECLARE_DYNAMIC(CWinApp)
public:
    // The process has one application object; it becomes AfxGetApp while it lives.
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    LPCTSTR m_pszAppName = nullptr;
    LPCTSTR m_pszExeName = nullptr;
    LPCTSTR m_pszRegistryKey = nullptr;
    LPCTSTR m_pszProfileName = nullptr;
    LPCTSTR m_lpCmdLine = nullptr;
    HINSTANCE m_hInstance = nullptr;
    int m_nCmdShow = SW_SHOWNORMAL;

    BOOL InitInstance() override;
    int ExitInstance() override;
    BOOL OnIdle(LONG lCount) override;

    // Sets the registry root; the application name stays as it is.
    void SetRegistryKey(LPCTSTR lpszRegistryKey);
    void SetAppName(LPCTSTR lpszAppName);
    CString GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault = nullptr);
    BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue);
    UINT GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault);
    BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);

    // Splits m_lpCmdLine by the Windows rules and hands each argument to rCmdInfo.ParseParam.
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    // FileNothing succeeds at once; FileNew / FileOpen need document support, which is not here.
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);

    virtual int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt);

    // The application's printer: its DEVNAMES and DEVMODE blocks, owned by the application (the
    // default printer's, A4 portrait, until one is selected).
    HGLOBAL m_hDevMode = nullptr;
    HGLOBAL m_hDevNames = nullptr;
    // Puts the application's printer blocks into hDevNames and hDevMode (the blocks stay the
    // application's); FALSE when there is no printer.
    BOOL GetPrinterDeviceDefaults(PRINTDLG* pPrintDlg);
    // Makes the blocks the application's printer; the former ones are freed when asked (and are
    // not the new ones).
    void SelectPrinter(HANDLE hDevNames, HANDLE hDevMode, BOOL bFreeOld = TRUE);
    // A DC of the application's printer; null when there is none.
    HDC CreatePrinterDC();

protected:
    // ID_APP_EXIT: the main window is asked to close.
    afx_msg void OnAppExit();
    DECLARE_MESSAGE_MAP()

private:
    CString m_appName;
    CString m_registryKey;
    CString m_profileName;
    CString m_exeName;
    CString m_cmdLine;
};

// The application object, or null while none exists.
CWinApp* AfxGetApp();
CWinThread* AfxGetThread();

// The module whose resources the framework loads (the program's until changed).
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE hInstResource);
// The module that holds the resource: the resource handle's, else the first extension library's
// that has it, else the resource handle.
HINSTANCE AfxFindResourceHandle(LPCTSTR lpszName, LPCTSTR lpszType);
HINSTANCE AfxGetInstanceHandle();

// A message box titled with the application name (see MessageBox for scripting).
// The owner of a box or a common dialog opened without one: the active window of the program
// when it is shown and enabled (a dialog over the frame), else the main window.
HWND AfxGetSafeOwner();
int AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = (UINT)-1);

// The program's start: InitInstance, then Run, or ExitInstance when InitInstance fails.
int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);

// Extension libraries: the module whose run-time classes and resources the framework also searches.
struct AFX_EXTENSION_MODULE {
    BOOL bInitialized;
    HMODULE hModule;
    HMODULE hResource;
    CRuntimeClass* pFirstSharedClass;
};
BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule);
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll = FALSE);

class CDynLinkLibrary : public CCmdTarget {
    DECLARE_DYNAMIC(CDynLinkLibrary)
public:
    explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem = FALSE);
    ~CDynLinkLibrary() override;

    HMODULE m_hModule;
    HMODULE m_hResource;
    BOOL m_bSystem;
};
