// What every extension library's entry source holds, written once: its module handle taken when
// the library is loaded, its one extension object released when it unloads, the getExtension export
// the core calls, and a self test that forwards to another library's ordinal 1. Each goes after the
// library's load trace, so its unload runs before the trace's.
#pragma once

#include <brume/IExtension.h>

#include <win32/module.h>

namespace brume {

// Releases the extension object when the library unloads: deleted and its pointer cleared, so that
// nothing can reach a deleted object through it afterwards.
template <class Extension>
class ExtensionRelease {
public:
    ExtensionRelease() = default;
    ~ExtensionRelease() { Extension::releaseInstance(); }
    ExtensionRelease(const ExtensionRelease&) = delete;
    ExtensionRelease& operator=(const ExtensionRelease&) = delete;
};

}  // namespace brume

// `ns::moduleHandle()`: the library's own module, taken when it is loaded, before any export is
// called.
#define RZ_EXTENSION_MODULE_HANDLE(ns) \
    namespace { \
    const HMODULE rzExtensionModule = RzThisModule(); \
    } \
    namespace ns { \
    HMODULE moduleHandle() { return rzExtensionModule; } \
    }

// The getExtension export over the class's getInstance, and the release of its object at unload
// (the class gives releaseInstance).
#define RZ_EXTENSION_ENTRY(Extension) \
    namespace { \
    const ::brume::ExtensionRelease<Extension> rzExtensionRelease; \
    } \
    extern "C" RZ_EXPORT IExtension* getExtension() { return Extension::getInstance(); }

// The export "runtest", ordinal 1: the answer of the library's ordinal 1, 0 when that library or its
// export cannot be found.
#define RZ_FORWARDED_SELF_TEST(library) \
    extern "C" RZ_EXPORT int runtest() { return rz::callOrdinal(library, 1); } \
    RZ_ORDINAL_TABLE({1, "runtest"})
