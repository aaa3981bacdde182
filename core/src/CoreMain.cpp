// The core object's registries and lifetime. Product information, paths and the master folder
// choice are in CoreMainProduct.cpp.
#include <brume/CoreMain.h>

#include "BrumeModule.h"

#include <brume/StringUtil.h>
#include <win32/module.h>
#include <win32/ownedmodule.h>
#include <win32/mbstring.h>

#include <new>

CoreMain* CoreMain::m_pInstance = nullptr;

CoreMain::CoreMain() : m_activeProductID(0), m_testKeepAddinActive(false) {}

// Managers go first, while the libraries that hold their code are still loaded.
CoreMain::~CoreMain() {
    freeObject();
    freeLibrary();
    freeAddInLibrary();
}

CoreMain* CoreMain::getInstance() {
    if (!m_pInstance) {
        m_pInstance = new (std::nothrow) CoreMain();
        if (m_pInstance) scheduleCoreRelease();
    }
    return m_pInstance;
}

void CoreMain::deleteInstance() {
    CoreMain* instance = m_pInstance;
    m_pInstance = nullptr;
    delete instance;
}

HWND CoreMain::getCommandTarget(unsigned int productID) {
    CoreMain* core = getInstance();
    if (!core) return nullptr;
    return core->m_commandTargets[productID];
}

void CoreMain::reInitialize(unsigned int) {
    CoreMain* core = getInstance();
    if (!core) return;
    for (auto it = core->m_managers.rbegin(); it != core->m_managers.rend(); ++it) {
        if (!it->second) continue;
        try {
            it->second->reInitialize();
        } catch (...) {
            // one manager's failure must not keep the others from starting afresh
        }
    }
}

unsigned int CoreMain::getActiveProductID_ORG() {
    CoreMain* core = getInstance();
    return core ? core->m_activeProductID : 0;
}

RorozManager* CoreMain::getManager(MANAGER_TYPE type) {
    for (const auto& entry : m_managers) {
        if (entry.first == type) return entry.second;
    }
    return nullptr;
}

unsigned int CoreMain::getManagerSize() { return static_cast<unsigned int>(m_managers.size()); }

void CoreMain::appendManager(MANAGER_TYPE type, RorozManager* manager) {
    for (auto& entry : m_managers) {
        if (entry.first == type) {
            // The replaced manager is not deleted: whoever registered it still holds it.
            entry.second = manager;
            return;
        }
    }
    m_managers.emplace_back(type, manager);
    if (this == m_pInstance) scheduleCoreRelease();
}

void CoreMain::appendCommandTarget(unsigned int productID, HWND target) { m_commandTargets[productID] = target; }

namespace {
HMODULE findLibrary(const CoreMain::LIBRARY_LIST& list, const std::string& name) {
    for (const auto& entry : list) {
        if (rz::mbEqualsNoCase(entry.first, name)) return entry.second;
    }
    return nullptr;
}

void freeAll(CoreMain::LIBRARY_LIST& list) {
    for (auto& entry : list) rz::OwnedModule::adopt(entry.second).reset();
    list.clear();
}
}  // namespace

HMODULE CoreMain::getAddInLibraryHandle(const std::string& name) { return findLibrary(m_addIns, name); }

HMODULE CoreMain::getLibraryHandle(const std::string& name) { return findLibrary(m_libraries, name); }

unsigned int CoreMain::getActiveProductID() { return m_activeProductID; }

void CoreMain::setActiveProductID(unsigned int productID) {
    if (m_initProducts.find(productID) == m_initProducts.end()) {
        m_initProducts[productID] = formatString("%u", productID);
    }
    m_activeProductID = productID;
}

bool CoreMain::isInitProduct(unsigned int productID) { return m_initProducts.find(productID) != m_initProducts.end(); }

bool CoreMain::getTestKeepAddinActiveFlg() { return m_testKeepAddinActive; }

void CoreMain::setTestKeepAddinActiveFlg(bool flag) { m_testKeepAddinActive = flag; }

void CoreMain::freeObject() {
    for (auto it = m_managers.rbegin(); it != m_managers.rend(); ++it) {
        delete it->second;
        it->second = nullptr;
    }
    m_managers.clear();
}

void CoreMain::freeLibrary() { freeAll(m_libraries); }

void CoreMain::freeAddInLibrary() { freeAll(m_addIns); }

void CoreMain::appendLibrary(const std::string& name, HMODULE handle) {
    m_libraries.emplace_back(name, handle);
    if (this == m_pInstance) scheduleCoreRelease();
}

void CoreMain::appendAddInLibrary(const std::string& name, HMODULE handle) {
    m_addIns.emplace_back(name, handle);
    if (this == m_pInstance) scheduleCoreRelease();
}

CoreMain::LIBRARY_LIST& CoreMain::getLibraryList() { return m_libraries; }

CoreMain::LIBRARY_LIST& CoreMain::getAddInLibraryList() { return m_addIns; }
