// A stand-in for the CAD program Drovak. It makes a hidden main window "Drovak - 無題", registers
// it with the program that started it and serves its requests. On the job message (1124) it reads
// the job file vod<wParam as hex>.tmp from its temporary folder and writes to the file that
// ROROZ_DROVAK_STUB_OUT names: "arg=" per argument, "show" per show request, "wparam=" and
// "line=" per line of the job file; then it ends. With ROROZ_DROVAK_STUB_MUTE it makes no window
// and ends after five seconds.
#include <win32/filereader.h>
#include <win32/folders.h>
#include <win32/startedwindows.h>
#include <win32/window.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

const UINT kJobMessage = WM_USER + 100;
std::vector<std::string> g_record;

void writeRecord() {
    const char* out = std::getenv("ROROZ_DROVAK_STUB_OUT");
    if (out == nullptr) return;
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    for (const std::string& line : g_record) file << line << "\n";
}

void readJob(WPARAM number) {
    char folder[MAX_PATH] = "";
    GetTempPath(sizeof folder, folder);
    char name[32];
    std::snprintf(name, sizeof name, "vod%.4X.tmp", static_cast<unsigned>(number));
    std::ifstream job(std::string(folder) + name, std::ios::binary);
    if (!job) g_record.push_back("nojob=" + std::string(name));
    std::string line;
    while (std::getline(job, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        g_record.push_back("line=" + line);
    }
}

LRESULT stubProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam) g_record.push_back("show");
    if (message == kJobMessage) {
        g_record.push_back("wparam=" + std::to_string(wParam));
        g_record.push_back("lparam=" + std::to_string(lParam));
        readJob(wParam);
        writeRecord();
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 0; i < argc; ++i) g_record.push_back("arg=" + std::string(argv[i]));
    if (std::getenv("ROROZ_DROVAK_STUB_MUTE") != nullptr) {
        writeRecord();
        std::this_thread::sleep_for(std::chrono::seconds(5));
        return 0;
    }
    WNDCLASS wc{};
    wc.lpfnWndProc = stubProc;
    wc.lpszClassName = "DrovakStubMain";
    RegisterClass(&wc);
    CreateWindowEx(0, "DrovakStubMain", "Drovak - 無題", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480, nullptr, nullptr,
                   nullptr, nullptr);
    if (!rz::registerWindowsWithStarter()) return 2;
    writeRecord();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < end) {
        rz::serveStarterRequests(50);
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) return 0;
            DispatchMessage(&msg);
        }
    }
    return 3;
}
