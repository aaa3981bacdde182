// Loads the rule pack at the path given, asks it for its rule from several threads at once and
// once more by name (unless "load-only" follows the path) and frees it, writing each step to
// standard error, so that a test sees the pack's trace lines in order in a process of its own.
#include <win32/module.h>

#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const bool loadOnly = argc > 2 && std::strcmp(argv[2], "load-only") == 0;
    HMODULE pack = LoadLibrary(argv[1]);
    if (pack == nullptr) return 3;
    typedef void* (*GetRules)();
    auto byOrdinal = reinterpret_cast<GetRules>(reinterpret_cast<void*>(GetProcAddress(pack, MAKEINTRESOURCE(1))));
    auto byName = reinterpret_cast<GetRules>(reinterpret_cast<void*>(GetProcAddress(pack, "getRules")));
    if (byOrdinal == nullptr || byName == nullptr) return 4;
    if (!loadOnly) {
        // the first calls race: the pack makes its rule once all the same
        std::vector<void*> rules(8, nullptr);
        std::vector<std::thread> callers;
        for (size_t i = 0; i < rules.size(); ++i) callers.emplace_back([&, i] { rules[i] = byOrdinal(); });
        for (std::thread& caller : callers) caller.join();
        bool once = rules[0] != nullptr && byName() == rules[0];
        for (void* rule : rules) once = once && rule == rules[0];
        std::fprintf(stderr, "rules %s\n", once ? "once" : "twice");
        std::fflush(stderr);
    }
    FreeLibrary(pack);
    std::fprintf(stderr, "freed\n");
    return 0;
}
