// The binding of the entries that rz_lazy_links generates (see win32/lazylinks.h).
#include <win32/lazylinks.h>

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

extern "C" void* rz_lazy_bind(const rz::lazy::Table* table, unsigned index) {
    const rz::lazy::Symbol& symbol = table->symbols[index];
    void*& handle = table->handles[symbol.library];
    void* opened = __atomic_load_n(&handle, __ATOMIC_ACQUIRE);
    if (opened == nullptr) {
        // Two threads may both open it: the loader counts both and the handle is the same. Never
        // closed, as the slots keep pointing into it. Global, as a library linked at the start is.
        opened = ::dlopen(table->libraries[symbol.library], RTLD_NOW | RTLD_GLOBAL);
        if (opened != nullptr) __atomic_store_n(&handle, opened, __ATOMIC_RELEASE);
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
