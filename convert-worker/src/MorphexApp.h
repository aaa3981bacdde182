// The conversion worker program: started by the conversion client with the path of the client's
// socket and the PDF-thumbnail flag, it converts the files the client lists and ends by itself.
// It shows nothing: its one window is a hidden frame that gives it a message loop. Exit status: 0
// after its final message was sent, 1 when it could not start or the final message was not sent,
// 2 when the socket path is missing or not in a folder of this user (nothing is logged then).
#pragma once

#include <mfc/cstring.h>
#include <mfc/winapp.h>

// The command line: the client's socket path, then the flag, which is on exactly for "1".
// Arguments that begin with '-' are switches and are passed over.
class CCommandLineInfoEx : public CCommandLineInfo {
public:
    void ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast) override;

    CString m_strSocket;
    BOOL m_bPdfThumbnail = FALSE;
};

class CMorphexApp : public CWinApp {
public:
    CMorphexApp();

    BOOL InitInstance() override;
    int ExitInstance() override;

private:
    int m_exitCode = 1;
};
