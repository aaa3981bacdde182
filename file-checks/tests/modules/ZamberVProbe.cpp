// A tiny ZamberV for the binding's protocols 2 and 3: 100 starts the named program, 101 records
// the library it was given, 211 opens a result folder in the private temporary folder. Each call
// appends a line to "calls.txt" beside the library.
#include <sentrel/ZamberCalls.h>

#include <win32/folders.h>
#include <win32/module.h>

#include <cstdio>
#include <string>

namespace {

void record(const std::string& line) {
    std::string file = rz::moduleFileName(RzThisModule());
    file = file.substr(0, file.rfind('/') + 1) + "calls.txt";
    if (FILE* out = std::fopen(file.c_str(), "ab")) {
        std::fputs((line + "\n").c_str(), out);
        std::fclose(out);
    }
}

}  // namespace

extern "C" {

RZ_EXPORT BOOL probeStart(CString& program, PROCESS_INFORMATION* info) {
    record("100 " + program.str());
    std::string commandLine = rz::joinCommandLine({program.str()});
    STARTUPINFO startup{};
    return CreateProcess(program, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, info);
}

RZ_EXPORT void probeLoad(CString& library) { record("101 " + library.str()); }

RZ_EXPORT void probeOpen(DWORD* handle, CString* folder) {
    record("211");
    *handle = 211;
    if (folder) *folder = rz::makePrivateFolder("probe") + "/";
}

}  // extern "C"

RZ_ORDINAL_TABLE({100, "probeStart"}, {101, "probeLoad"}, {211, "probeOpen"});
