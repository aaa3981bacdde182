// The exports the core calls: the extension object, the manager factory for the
// ordering-documents managers that the product configuration gives to this library, and the
// XML wrapper's self test.
#include <tholm/DmHierarchyManager.h>
#include <tholm/DmLoggingManager.h>
#include <tholm/DmObjectManager.h>
#include <tholm/DmWorkAreaManager.h>
#include <tholm/TholmExtension.h>

#include <brume/MANAGER_TYPE.h>
#include <brume/RorozManager.h>
#include <garnox/RorozNumbers.h>

#include <win32/module.h>

#include "TholmModule.h"

RZ_LIBRARY_TRACE("Tholm")

namespace {
// Taken when the library is loaded, before any export is called.
const HMODULE s_module = RzThisModule();
}  // namespace

namespace tholm {
HMODULE moduleHandle() {
    return s_module;
}
}  // namespace tholm

extern "C" {

__attribute__((visibility("default"))) IExtension* getExtension() {
    return TholmExtension::getInstance();
}

// One case per manager this library makes; every other number answers null, and so does a
// constructor that throws: the core reports a null manager itself.
__attribute__((visibility("default"))) RorozManager* createManager(MANAGER_TYPE type) {
    try {
        switch (type.managerID) {
            case MANAGER_DM_HIERARCHY: return new DmHierarchyManager(type);
            case MANAGER_DM_OBJECT: return new DmObjectManager(type);
            case MANAGER_DM_WORKAREA: return new DmWorkAreaManager(type);
            case MANAGER_DM_LOGGING: return new DmLoggingManager(type);
            default: return nullptr;
        }
    } catch (...) {
        return nullptr;
    }
}

// Forwards to the XML wrapper's ordinal 1; 0 when the wrapper or its export cannot be found.
__attribute__((visibility("default"))) int runtest() { return rz::callOrdinal("Quenta.dll", 1); }

}  // extern "C"

RZ_ORDINAL_TABLE({1, "runtest"});
