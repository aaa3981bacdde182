#include "MorphexApp.h"

#include "ConvertMain.h"
#include "MainFrm.h"
#include "resource.h"

#include <win32/process.h>

#include <string>
#include <vector>

void CCommandLineInfoEx::ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast) {
    CCommandLineInfo::ParseParam(pszParam, bFlag, bLast);
    if (bFlag) return;
    if (bLast)
        m_bPdfThumbnail = std::string(pszParam) == "1";
    else
        m_strSocket = pszParam;
}

CMorphexApp::CMorphexApp() : CWinApp("Morphex") {}

BOOL CMorphexApp::InitInstance() {
    // The socket path begins with '/', which the Windows command-line rules would take for a
    // switch: the arguments are handed over as they stand.
    CCommandLineInfoEx info;
    const std::vector<std::string> args = rz::splitCommandLine(m_lpCmdLine ? std::string("x ") + m_lpCmdLine : "x");
    for (size_t i = 1; i < args.size(); ++i) {
        const bool flag = !args[i].empty() && args[i][0] == '-';
        info.ParseParam(flag ? args[i].c_str() + 1 : args[i].c_str(), flag, i + 1 == args.size());
    }
    const std::string socket = static_cast<const char*>(info.m_strSocket);
    if (socket.empty() || !ConvertMain::isClientSocket(socket)) {
        m_exitCode = 2;
        return FALSE;
    }
    auto* frame = new CMainFrame();
    m_pMainWnd = frame;
    if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) {
        m_pMainWnd = nullptr;
        return FALSE;
    }
    frame->ShowWindow(SW_HIDE);
    frame->UpdateWindow();
    ConvertMain* main = ConvertMain::getInstance();
    main->m_pdfThumbnail = info.m_bPdfThumbnail != FALSE;
    return main->start(frame->m_hWnd, socket) ? TRUE : FALSE;
}

int CMorphexApp::ExitInstance() {
    CWinApp::ExitInstance();
    if (m_exitCode != 2) {
        ConvertMain* main = ConvertMain::getInstance();
        main->release();
        m_exitCode = main->exitCode();
        ConvertMain::deleteInstance();
    }
    return m_exitCode;
}
