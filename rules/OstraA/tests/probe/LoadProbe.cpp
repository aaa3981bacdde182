// Loads the rule pack at the path given, asks it for its rule twice (by ordinal 1 and by name) and
// frees it, writing each step to standard error, so that a test sees the pack's trace lines in
// order in a process of its own.
#include <win32/module.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    HMODULE pack = LoadLibrary(argv[1]);
    if (pack == nullptr) return 3;
    typedef void* (*GetRules)();
    auto byOrdinal = reinterpret_cast<GetRules>(reinterpret_cast<void*>(GetProcAddress(pack, MAKEINTRESOURCE(1))));
    auto byName = reinterpret_cast<GetRules>(reinterpret_cast<void*>(GetProcAddress(pack, "getRules")));
    if (byOrdinal == nullptr || byName == nullptr) return 4;
    std::fprintf(stderr, "rules %s\n", byOrdinal() != nullptr && byOrdinal() == byName() ? "once" : "twice");
    std::fflush(stderr);
    FreeLibrary(pack);
    std::fprintf(stderr, "freed\n");
    return 0;
}
