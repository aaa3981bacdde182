// The exports the core calls: the extension object, the manager factory for the
// ordering-documents managers that the product configuration gives to this library, and the
// XML wrapper's self test.
#include <tholm/DmHierarchyManager.h>
#include <tholm/DmLoggingManager.h>
#include <tholm/DmObjectManager.h>
#include <tholm/DmWorkAreaManager.h>
#include <tholm/TholmExtension.h>

#include <brume/ExtensionEntry.h>
#include <brume/MANAGER_TYPE.h>
#include <brume/RorozManager.h>
#include <garnox/RorozNumbers.h>

#include <win32/module.h>

#include "TholmModule.h"

RZ_LIBRARY_TRACE("Tholm")
RZ_EXTENSION_MODULE_HANDLE(tholm)

// The extension object is the library's own static: it goes with the library, nothing to release.
extern "C" RZ_EXPORT IExtension* getExtension() { return TholmExtension::getInstance(); }

// One case per manager this library makes; every other number answers null, and so does a
// constructor that throws: the core reports a null manager itself.
extern "C" RZ_EXPORT RorozManager* createManager(MANAGER_TYPE type) {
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

RZ_FORWARDED_SELF_TEST("Quenta.dll");
