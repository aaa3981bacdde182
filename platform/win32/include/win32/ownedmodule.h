// An owned module: the one way above the platform to hold a loaded library, so that it is freed
// on every path (see module.h for how names are found and loads are counted).
#pragma once

#include <win32/module.h>
#include <win32/types.h>

#include <string>

namespace rz {
// A library that something owns: one load when made, its FreeLibrary when destroyed or reset, so
// that every way out frees it. Moving hands the load on; it is never copied. Empty when the load
// failed (GetLastError tells why) or after a move.
class OwnedModule {
public:
    OwnedModule() = default;
    // LoadLibrary of the name (a Windows library name or a path).
    explicit OwnedModule(const std::string& name);
    ~OwnedModule();
    OwnedModule(OwnedModule&& other) noexcept;
    OwnedModule& operator=(OwnedModule&& other) noexcept;
    OwnedModule(const OwnedModule&) = delete;
    OwnedModule& operator=(const OwnedModule&) = delete;

    // Takes over the one load that a LoadLibrary of the caller gave.
    static OwnedModule adopt(HMODULE module);

    HMODULE get() const { return module_; }
    explicit operator bool() const { return module_ != nullptr; }
    // Hands the load to the caller, who frees it; the owner is empty afterwards.
    HMODULE release();
    // Frees the library now (when one is held).
    void reset();
    // The export by name, or by ordinal (MAKEINTRESOURCE(n)), as a function of type F; null when
    // nothing is loaded or the library lacks it.
    template <class F>
    F function(LPCSTR name) const {
        return module_ == nullptr ? nullptr : reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module_, name)));
    }

private:
    HMODULE module_ = nullptr;
};
}  // namespace rz
