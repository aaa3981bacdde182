// The binding of the entries that rz_lazy_links generates (see win32/lazylinks.h).
#include <win32/lazylinks.h>

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

namespace {

// The library that calls stays mapped to the end of the process once it has opened an outside
// library: that library is never closed, and it may keep what its caller gave it (a callback,
// as poppler keeps the error function it was handed), which unloading the caller would leave
// pointing at nothing.
void keepCaller(const rz::lazy::Table* table) {
    Dl_info info;
    if (::dladdr(table, &info) == 0 || info.dli_fname == nullptr || info.dli_fname[0] == '\0') return;
    // only marks an object that is loaded; the count it adds is never given back
    ::dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

extern "C" void* rz_lazy_bind(const rz::lazy::Table* table, unsigned index) {
    const rz::lazy::Symbol& symbol = table->symbols[index];
    void*& handle = table->handles[symbol.library];
    void* opened = __atomic_load_n(&handle, __ATOMIC_ACQUIRE);
    if (opened == nullptr) {
        // Two threads may both open it: the loader counts both and the handle is the same. Never
        // closed, as the slots keep pointing into it. Global, as a library linked at the start is.
        opened = ::dlopen(table->libraries[symbol.library], RTLD_NOW | RTLD_GLOBAL);
        if (opened != nullptr) {
            keepCaller(table);
            __atomic_store_n(&handle, opened, __ATOMIC_RELEASE);
        }
    }
    void* function = opened != nullptr ? ::dlsym(opened, symbol.name) : nullptr;
    if (function == nullptr) {
        const char* why = ::dlerror();
        std::fprintf(stderr, "%s: %s (%s): %s\n", table->owner, symbol.name, table->libraries[symbol.library],
                     why != nullptr ? why : "not found");
        std::abort();
    }
    __atomic_store_n(&table->slots[index], function, __ATOMIC_RELEASE);
    return function;
}
