// The library's load and unload, and the exports: the extension object and the XML wrapper's
// self test.
#include <veskmoldo/VeskMoldoExtension.h>

#include <win32/module.h>

#include "VeskMoldoModule.h"

RZ_LIBRARY_TRACE("VeskMoldo")

namespace {
// Taken when the library is loaded, before any export is called.
const HMODULE s_module = RzThisModule();
}  // namespace

namespace veskmoldo {
HMODULE moduleHandle() { return s_module; }
}  // namespace veskmoldo

// Made after the trace and the module handle, so undone before them.
struct VeskMoldoLoadHook {
    VeskMoldoLoadHook() = default;
    ~VeskMoldoLoadHook() { VeskMoldoExtension::releaseInstance(); }
    VeskMoldoLoadHook(const VeskMoldoLoadHook&) = delete;
    VeskMoldoLoadHook& operator=(const VeskMoldoLoadHook&) = delete;
};

namespace {
const VeskMoldoLoadHook s_loadHook;
}  // namespace

extern "C" {

__attribute__((visibility("default"))) IExtension* getExtension() { return VeskMoldoExtension::getInstance(); }

// Forwards to the XML wrapper's ordinal 1; 0 when the wrapper or its export cannot be found.
__attribute__((visibility("default"))) int runtest() { return rz::callOrdinal("Quenta.dll", 1); }

}  // extern "C"

RZ_ORDINAL_TABLE({1, "runtest"});
