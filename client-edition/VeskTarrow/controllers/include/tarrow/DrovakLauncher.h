// Hands a replaced drawing to the CAD program Drovak: starts it (found through the machine key
// "SOFTWARE\Orvane\QUIBO\Quibo発注者版") with some of its options switched off, waits a bounded
// time until it is ready, shows its main window and posts it the job message 1124 naming a job
// file of two lines. Every option switched off is put back on every way out, except Drovak's
// mode, which stays CAD. Failures are only logged ("CADチェックの設定に失敗しました。[…]",
// "Drovakのインストールパスを取得できませんでした。[…]", "Drovakを起動できませんでした。[…]").
#pragma once

#include <win32/types.h>
#include <win32/window.h>

#include <string>

class DrovakLauncher {
public:
    // The job message (WM_USER + 100); wParam is the job file's number, lParam 0.
    static const UINT JOB_MESSAGE = WM_USER + 100;

    // Starts Drovak with a job of two lines (the replaced drawing's path and its comment); the
    // number is not used. Does not wait for Drovak to end and reports nothing to its caller.
    static void launchDrovak(const char* firstLine, const char* secondLine, int unused);

    // The callback of EnumThreadWindows over Drovak's main thread: takes the first window without
    // a parent whose title begins with the title string of Drovak's resource library (any
    // top-level window when the library cannot be read) into *reinterpret_cast<HWND*>(found).
    // TRUE to go on.
    static BOOL findDrovakWindow(HWND window, LPARAM found);

    // The resource library's name for a program file name: its last three characters replaced by
    // "DLL", or "Drovak9.DLL" for a name shorter than five characters.
    static std::string resourceLibraryName(const std::string& programName);
    // The number a job file's own name carries: the hexadecimal digits after "vod", up to the
    // first character that is none; 0 when there are none.
    static WPARAM jobFileNumber(const std::string& path);
};
