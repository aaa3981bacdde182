// The program's entry: the one application object and the framework's start with the command
// line after the program's own name.
#include "MorphexApp.h"

#include <mfc/winapp.h>
#include <win32/module.h>
#include <win32/process.h>

#include <string>
#include <vector>

CMorphexApp theApp;

int main() {
    std::vector<std::string> args = rz::splitCommandLine(GetCommandLine());
    if (!args.empty()) args.erase(args.begin());
    std::string commandLine = rz::joinCommandLine(args);
    return AfxWinMain(GetModuleHandle(nullptr), nullptr, &commandLine[0], SW_HIDE);
}
