// CWinThread and CWinApp: the application object of the process (AfxGetApp) and the user-interface
// thread that runs the message loop.
#pragma once

#include <mfc/cmdtarget.h>
#include <mfc/cstring.h>

class CWnd;

class CWinThread : public CCmdTarget {
    DECLARE_DYNAMIC(CWinThread)
public:
    CWinThread();
    ~CWinThread() override;

    // The thread's main window: closing it ends the thread's message loop.
    CWnd* m_pMainWnd = nullptr;
    CWnd* m_pActiveWnd = nullptr;
    BOOL m_bAutoDelete = TRUE;
    DWORD m_nThreadID = 0;

    virtual CWnd* GetMainWnd();

    virtual BOOL InitInstance();
    virtual int ExitInstance();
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
    HINSTANCE m_hInstance = nullptr;
    int m_nCmdShow = 1;  // SW_SHOWNORMAL

    BOOL InitInstance() override;
    int ExitInstance() override;

private:
    CString m_appName;
};

// The application object, or null while none exists.
CWinApp* AfxGetApp();
