#include "OutsidePass.h"

#include <win32/debug.h>
#include <win32/fileapi.h>
#include <win32/filewriter.h>
#include <win32/folders.h>
#include <win32/handle.h>
#include <win32/path.h>
#include <win32/process.h>
#include <win32/sync.h>

namespace pagewarden {

namespace {
// After a program it ended, how long to wait for it to be gone.
constexpr DWORD kEndWaitMs = 10000;
}  // namespace

PassFolder::PassFolder() : path_(rz::makePrivateFolder("PDF")) {}

PassFolder::~PassFolder() {
    if (!path_.empty()) rz::removeTree(path_, rz::tempFolder());
}

std::string PassFolder::file(const char* name) const { return rz::join(path_, name); }

void PassFolder::remove(const std::string& file) const {
    if (DeleteFileA(file.c_str())) OutputDebugString("ファイルを削除しました。");
}

bool writeExchangeFile(const std::string& path, const std::string& text) {
    rz::FileWriter file;
    return file.create(path) && file.write(text.data(), text.size()) && file.close();
}

RunOutcome runBounded(const std::vector<std::string>& arguments, const std::string& outputFile, DWORD waitMs,
                      DWORD& exitCode) {
    HANDLE process = rz::startHiddenProgram(arguments, outputFile);
    if (!process) return RunOutcome::NotStarted;
    RunOutcome outcome = RunOutcome::Ended;
    if (WaitForSingleObject(process, waitMs) != WAIT_OBJECT_0) {
        TerminateProcess(process, 1);
        WaitForSingleObject(process, kEndWaitMs);
        outcome = RunOutcome::TimedOut;
    } else if (!GetExitCodeProcess(process, &exitCode)) {
        outcome = RunOutcome::TimedOut;
    }
    CloseHandle(process);
    return outcome;
}

}  // namespace pagewarden
