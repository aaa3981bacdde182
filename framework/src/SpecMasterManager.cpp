/*
 * Registers master files under a key and master ID and loads each one on first request. addMaster
 * only records the path, getMaster opens the file and keeps the pointer in the entry, and
 * deleteData, which the destructor also runs, frees whatever was loaded.
 */
#include <garnox/SpecMasterManager.h>

#include <brume/IMaster.h>

#include <memory>

SpecMasterManager::RuleMaster::RuleMaster(unsigned int key, unsigned int masterID, const std::string& path)
    : key(key), masterID(masterID), path(path), master(nullptr) {}

// Leaves master alone: deleteData is what frees the pointer.
SpecMasterManager::RuleMaster::~RuleMaster() = default;

SpecMasterManager::SpecMasterManager(MANAGER_TYPE type) : RorozManager(type) {}

SpecMasterManager::~SpecMasterManager() {
    deleteData();
}

bool SpecMasterManager::addMaster(unsigned int key, unsigned int masterID, const char* path) {
    if (path == nullptr) {
        return false;
    }
    for (const RuleMaster& entry : m_masters) {
        if (entry.key == key && entry.masterID == masterID) {
            return false;
        }
    }
    m_masters.emplace_back(key, masterID, path);
    return true;
}

IMaster* SpecMasterManager::getMaster(unsigned int key, unsigned int masterID) {
    for (RuleMaster& entry : m_masters) {
        if (entry.key != key || entry.masterID != masterID) {
            continue;
        }
        if (entry.master != nullptr) {
            return entry.master;
        }
        if (entry.masterID == 0 || entry.path.empty()) {
            return nullptr;
        }
        auto master = std::make_unique<IMaster>(MASTER_TYPE{getType().productID, entry.masterID});
        if (!master->load(entry.path, true)) {
            return nullptr;
        }
        // Ownership passes to the entry only after a successful load, so a failed load leaves null
        // and the next call tries again.
        entry.master = master.release();
        return entry.master;
    }
    return nullptr;
}

void SpecMasterManager::deleteData() {
    for (RuleMaster& entry : m_masters) {
        delete entry.master;
        entry.master = nullptr;
    }
    m_masters.clear();
}
