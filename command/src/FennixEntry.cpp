// The library's load trace, its module-wide lock and the manager factory the core calls for
// every manager that the product configuration gives to this library.
#include <fennix/ChangeManager.h>
#include <fennix/CommandManager.h>
#include <fennix/critical_section.h>

#include <brume/MANAGER_TYPE.h>
#include <brume/RorozManager.h>
#include <garnox/RorozNumbers.h>

#include <win32/module.h>

#include "ModuleLock.h"

RZ_LIBRARY_TRACE("Fennix")

namespace {
// Made when the library is loaded, before any export is called; gone when it unloads.
critical_section s_moduleLock;
}  // namespace

namespace fennix {
critical_section* moduleLock() {
    return &s_moduleLock;
}
}  // namespace fennix

extern "C" __attribute__((visibility("default"))) RorozManager* createManager(MANAGER_TYPE type) {
    try {
        switch (type.managerID) {
        case MANAGER_COMMAND:
            return new CommandManager(type);
        case MANAGER_CHANGE:
            return new ChangeManager(type);
        default:
            return nullptr;
        }
    } catch (...) {
        return nullptr;
    }
}
