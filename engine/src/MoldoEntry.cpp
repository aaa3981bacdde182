// The library's load and unload, and the exports the core calls: the extension object, the
// manager factory for the managers that the product configuration gives to the engine, and the
// XML wrapper's self test.
#include <moldo/DmSchemaMasterManagerImpl.h>
#include <moldo/FileConvertManager.h>
#include <moldo/MoldoExtension.h>
#include <moldo/RulesFactoryImpl.h>
#include <moldo/SchemaMasterManagerImpl.h>

#include <brume/MANAGER_TYPE.h>
#include <brume/RorozManager.h>
#include <garnox/RorozNumbers.h>
#include <quenta/XsltPlatform.h>

#include <win32/module.h>

#include "MoldoModule.h"

RZ_LIBRARY_TRACE("Moldo")

namespace {
// Taken when the library is loaded, before any export is called.
const HMODULE s_module = RzThisModule();
}  // namespace

namespace moldo {
HMODULE moduleHandle() { return s_module; }
}  // namespace moldo

// Made after the trace and the module handle, so undone before them. Every transformation of
// the engine relies on the XSLT processor having been started here; it is never terminated
// (transformer objects may outlive the library), so the unload only deletes the extension.
struct MoldoLoadHook {
    MoldoLoadHook() { quenta::startXslt(); }
    ~MoldoLoadHook() { MoldoExtension::releaseInstance(); }
    MoldoLoadHook(const MoldoLoadHook&) = delete;
    MoldoLoadHook& operator=(const MoldoLoadHook&) = delete;
};

namespace {
const MoldoLoadHook s_loadHook;
}  // namespace

extern "C" {

__attribute__((visibility("default"))) IExtension* getExtension() { return MoldoExtension::getInstance(); }

// One case per manager this library makes; every other number answers null, and so does a
// constructor that throws: the core reports a null manager itself.
__attribute__((visibility("default"))) RorozManager* createManager(MANAGER_TYPE type) {
    try {
        switch (type.managerID) {
            case MANAGER_SCHEMA_MASTER: return new SchemaMasterManagerImpl(type);
            case MANAGER_DM_SCHEMA_MASTER: return new DmSchemaMasterManagerImpl(type);
            case MANAGER_RULES_FACTORY: return new RulesFactoryImpl(type);
            case MANAGER_FILE_CONVERT: return new FileConvertManager(type);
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
