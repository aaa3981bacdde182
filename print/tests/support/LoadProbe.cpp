// Loads the printing extension at the path given, finds its getExtension and frees it, writing
// each step to standard error, so that a test sees the library's trace lines in order in a
// process of its own.
#include <win32/module.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    HMODULE library = LoadLibrary(argv[1]);
    if (library == nullptr) return 3;
    const bool entry = GetProcAddress(library, "getExtension") != nullptr;
    std::fprintf(stderr, "getExtension %s\n", entry ? "found" : "missing");
    std::fflush(stderr);
    FreeLibrary(library);
    std::fprintf(stderr, "freed\n");
    return entry ? 0 : 4;
}
