// Loads the file-kind checks' library into a process of its own, asks for its extension, and frees
// it again. Each step is written to the standard error, beside the library's trace lines.
//     SentrelLoadProbe <path of the library> [ask]
#include <brume/IExtension.h>

#include <win32/module.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    HMODULE library = LoadLibrary(argv[1]);
    if (library == nullptr) return 3;
    std::fprintf(stderr, "loaded\n");
    if (argc > 2 && std::strcmp(argv[2], "ask") == 0) {
        typedef IExtension* (*GetExtension)();
        auto get = reinterpret_cast<GetExtension>(reinterpret_cast<void*>(GetProcAddress(library, "getExtension")));
        if (get == nullptr || get() == nullptr) return 5;
        std::fprintf(stderr, "asked\n");
    }
    if (!FreeLibrary(library)) return 4;
    std::fprintf(stderr, "freed\n");
    return 0;
}
