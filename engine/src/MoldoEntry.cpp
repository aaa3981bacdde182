// The library's load and unload, and the exports the core calls: the extension object, the
// manager factory for the managers that the product configuration gives to the engine, and the
// XML wrapper's self test.
#include <moldo/DmSchemaMasterManagerImpl.h>
#include <moldo/FileConvertManager.h>
#include <moldo/MoldoExtension.h>
#include <moldo/RulesFactoryImpl.h>
#include <moldo/SchemaMasterManagerImpl.h>

#include <brume/ExtensionEntry.h>
#include <brume/MANAGER_TYPE.h>
#include <brume/RorozManager.h>
#include <garnox/RorozNumbers.h>
#include <quenta/XsltPlatform.h>

#include <win32/module.h>

#include "MoldoModule.h"

RZ_LIBRARY_TRACE("Moldo")
RZ_EXTENSION_MODULE_HANDLE(moldo)

// Every transformation of the engine relies on the XSLT processor having been started here; it is
// never terminated (transformer objects may outlive the library).
namespace {
const bool s_xsltStarted = (quenta::startXslt(), true);
}  // namespace

RZ_EXTENSION_ENTRY(MoldoExtension)

// One case per manager this library makes; every other number answers null, and so does a
// constructor that throws: the core reports a null manager itself.
extern "C" RZ_EXPORT RorozManager* createManager(MANAGER_TYPE type) {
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

RZ_FORWARDED_SELF_TEST("Quenta.dll");
