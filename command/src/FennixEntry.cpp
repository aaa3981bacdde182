// The library's start and end as an MFC extension module, its module-wide lock and the exports
// the core calls: the extension object, the manager factory for every manager that the product
// configuration gives to this library, and the self test.
#include <fennix/ChangeManager.h>
#include <fennix/CommandManager.h>
#include <fennix/ControllerManager.h>
#include <fennix/FennixExtension.h>
#include <fennix/critical_section.h>

#include <brume/ExtensionEntry.h>
#include <brume/MANAGER_TYPE.h>
#include <brume/RorozManager.h>
#include <garnox/RorozNumbers.h>

#include <mfc/winapp.h>
#include <win32/module.h>

#include "FennixModule.h"
#include "ModuleLock.h"

RZ_LIBRARY_TRACE("Fennix")

namespace {

// Registered with the MFC stand-in while the library is loaded, so that its run-time classes and
// resources are found; the extension object goes with the library.
class ExtensionModule {
public:
    ExtensionModule() : m_state{FALSE, nullptr, nullptr, nullptr}, m_library(nullptr) {
        m_module = RzThisModule();
        if (AfxInitExtensionModule(m_state, m_module)) m_library = new CDynLinkLibrary(m_state);
    }
    ~ExtensionModule() {
        delete m_extension;
        m_extension = nullptr;
        AfxTermExtensionModule(m_state);  // deletes this library's CDynLinkLibrary
    }
    ExtensionModule(const ExtensionModule&) = delete;
    ExtensionModule& operator=(const ExtensionModule&) = delete;

    HMODULE module() const { return m_module; }
    FennixExtension* extension() {
        if (m_extension == nullptr) m_extension = new FennixExtension();
        return m_extension;
    }

private:
    AFX_EXTENSION_MODULE m_state;
    CDynLinkLibrary* m_library;
    HMODULE m_module = nullptr;
    FennixExtension* m_extension = nullptr;
};

// Made when the library is loaded, before any export is called; gone when it unloads.
critical_section s_moduleLock;
ExtensionModule s_extensionModule;

}  // namespace

namespace fennix {
critical_section* moduleLock() {
    return &s_moduleLock;
}
HMODULE moduleHandle() {
    return s_extensionModule.module();
}
}  // namespace fennix

extern "C" {

RZ_EXPORT IExtension* getExtension() {
    return s_extensionModule.extension();
}

RZ_EXPORT RorozManager* createManager(MANAGER_TYPE type) {
    try {
        switch (type.managerID) {
        case MANAGER_COMMAND:
            return new CommandManager(type);
        case MANAGER_CHANGE:
            return new ChangeManager(type);
        case MANAGER_CONTROLLER:
            return new ControllerManager(type);
        default:
            return nullptr;
        }
    } catch (...) {
        return nullptr;
    }
}

}  // extern "C"

// The core's self test, answered unchanged.
RZ_FORWARDED_SELF_TEST("Brume.dll");
