// The worker's process-wide context: the PDF-thumbnail flag, the communicator and the
// controller (both owned) and the hidden main window, which the controller closes as its last
// act. The exit status is 0 once the final message was sent, else 1.
// Log lines: "■■■ LumbraのPDF用のレジストリ設定に失敗しました ■■■",
// "■■■ LumbraのPDF用のレジストリリセットに失敗しました ■■■".
#pragma once

#include "ConvertCommunicator.h"
#include "ConvertController.h"

#include <win32/types.h>

#include <string>

class ConvertLog;

class ConvertMain {
public:
    static ConvertMain* getInstance();
    static void deleteInstance();
    // The process that started the worker, as it was at the start.
    static DWORD parentProcess();
    // Whether `path` may be the client's socket: absolute, in a folder only this user may use.
    static bool isClientSocket(const std::string& path);

    virtual ~ConvertMain();

    bool start(HWND window, const std::string& clientSocket);
    void release();
    bool closeMainWindow();
    int exitCode() const { return exitCode_; }

    static bool setViewerOption(ConvertLog& log);
    static bool resetViewerOption(ConvertLog& log);

    bool m_pdfThumbnail = false;
    ConvertCommunicator* m_communicator = nullptr;
    ConvertController* m_controller = nullptr;
    HWND m_window = nullptr;

private:
    ConvertMain() = default;
    int exitCode_ = 1;
};
