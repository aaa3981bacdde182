// Load and unload of the rule base and its exports.
#include "AxiometModule.h"

#include <axiomet/AxiometExtension.h>
#include <brume/MANAGER_TYPE.h>
#include <brume/RorozManager.h>
#include <win32/module.h>

RZ_LIBRARY_TRACE("Axiomet")

namespace {
const HMODULE g_module = RzThisModule();

// Made after the trace, so destroyed before it: the extension object goes with the library,
// whether or not anyone asked for it.
struct ExtensionHolder {
    ExtensionHolder() {}
    ~ExtensionHolder() { delete instance; }
    AxiometExtension* instance = nullptr;
};
ExtensionHolder g_extension;
}  // namespace

HMODULE axiometModule() { return g_module; }

extern "C" IExtension* getExtension() {
    if (!g_extension.instance) g_extension.instance = new AxiometExtension;
    return g_extension.instance;
}

// The rule base offers no manager: the engine creates the rules factory.
extern "C" RorozManager* createManager(MANAGER_TYPE) { return nullptr; }

// Forwards to the XML wrapper's ordinal 1; 0 when the wrapper or its export cannot be found.
extern "C" int runtest() { return rz::callOrdinal("Quenta.dll", 1); }
