// The framework library's plain exports, called by ordinal: start-up of a product, its command
// target, the storage account data, the manager factory and the XML wrapper's self test.
#include <brume/CoreMain.h>
#include <brume/RorozManager.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/ControlXmlManager.h>
#include <garnox/HierarchyManager.h>
#include <garnox/LoggingManager.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozNumbers.h>
#include <garnox/ThreadManager.h>
#include <garnox/ViewHierarchyManager.h>
#include <garnox/WorkAreaManager.h>
#include <win32/module.h>


RZ_LIBRARY_TRACE("Garnox")

extern "C" {

// One case per manager this library makes; every other number answers null. A constructor that
// throws (allocation included) answers null too: the core reports a null manager itself.
RorozManager* createManager(MANAGER_TYPE type) {
    try {
        switch (type.managerID) {
            case MANAGER_HIERARCHY: return new HierarchyManager(type);
            case MANAGER_OBJECT: return new ObjectManager(type);
            case MANAGER_COMMON_MASTER: return new CommonMasterManager(type);
            case MANAGER_CONTROL_XML: return new ControlXmlManager(type);
            case MANAGER_WORKAREA: return new WorkAreaManager(type);
            case MANAGER_LOGGING: return new LoggingManager(type);
            case MANAGER_VIEW_HIERARCHY: return new ViewHierarchyManager(type);
            case MANAGER_THREAD: return new ThreadManager(type);
            case MANAGER_MEDIA_INFO: return new MediaInfoManager(type);
            default: return nullptr;
        }
    } catch (...) {
        return nullptr;
    }
}

// Exceptions of the core's start-up reach the caller unchanged.
void Initialize(unsigned int productID) { CoreMain::initialize(productID); }

HWND GetCommandTarget(unsigned int productID) { return CoreMain::getCommandTarget(productID); }

void SetHokan(unsigned int productID, unsigned int appType, const char* user, const char* password) {
    CoreMain::setHokan(productID, appType, user, password);
}

// Forwards to the XML wrapper's ordinal 1; 0 when the wrapper or its export cannot be found.
int runtest() { return rz::callOrdinal("Quenta.dll", 1); }

}  // extern "C"

RZ_ORDINAL_TABLE({1, "runtest"}, {2, "Initialize"}, {3, "createManager"}, {4, "GetCommandTarget"},
                 {5, "SetHokan"});
