/*
 * Keeps a product's masters by number and loads them on demand. Registering a path stores just the
 * number and path; the first getMaster reads the master into m_loaded, and later calls are
 * answered from there. The manager deletes what m_loaded and m_replaced hold, so callers get
 * borrowed pointers. One recursive mutex guards the three containers.
 */
#include <garnox/CommonMasterManager.h>

#include <brume/BrumeException.h>
#include <brume/IMaster.h>

#include <memory>

CommonMasterManager::CommonMasterManager(MANAGER_TYPE type) : MasterManager(type) {}

CommonMasterManager::~CommonMasterManager() {
    deleteData();
}

bool CommonMasterManager::setMasterType(unsigned int masterID, const std::string& path) {
    const std::lock_guard<std::recursive_mutex> hold(m_lock);
    // Duplicates are kept and the earliest wins: after paths A and B for master 5, getMasterPath
    // gives A until unloadMaster drops that entry, then B.
    m_registered.push_back(Registration{getType().productID, masterID, path});
    return true;
}

std::string CommonMasterManager::getMasterPath(unsigned int masterID) {
    const std::lock_guard<std::recursive_mutex> hold(m_lock);
    for (const Registration& entry : m_registered) {
        if (entry.masterID == masterID) {
            return entry.path;
        }
    }
    return std::string();
}

IMaster* CommonMasterManager::getMaster(MASTER_TYPE type) {
    if (type.productID != getType().productID) {
        throw BrumeException();
    }
    // The mutex must be recursive: getMasterPath locks it again below.
    const std::lock_guard<std::recursive_mutex> hold(m_lock);
    auto loaded = m_loaded.find(type);
    if (loaded != m_loaded.end()) {
        return loaded->second;
    }
    const std::string path = getMasterPath(type.masterID);
    if (path.empty()) {
        return nullptr;
    }
    std::unique_ptr<IMaster> master(new IMaster(type));
    if (!master->load(path, true)) {
        // A failed load stores nothing, so the next call tries the file again.
        return nullptr;
    }
    // The unique_ptr still owns the master here and frees it if the insertion throws.
    m_loaded[type] = master.get();
    return master.release();
}

bool CommonMasterManager::setMasterType(unsigned int masterID, IMaster* master) {
    const std::lock_guard<std::recursive_mutex> hold(m_lock);
    const MASTER_TYPE type{getType().productID, masterID};
    auto loaded = m_loaded.find(type);
    if (loaded != m_loaded.end() && loaded->second != master && loaded->second != nullptr) {
        // The old master is retired, not deleted, so pointers that getMaster gave out stay valid
        // until deleteData.
        m_replaced.push_back(loaded->second);
    }
    m_loaded[type] = master;
    return true;
}

bool CommonMasterManager::unloadMaster(MASTER_TYPE type) {
    if (type.productID != getType().productID) {
        throw BrumeException();
    }
    const std::lock_guard<std::recursive_mutex> hold(m_lock);
    auto loaded = m_loaded.find(type);
    if (loaded != m_loaded.end()) {
        IMaster* master = loaded->second;
        m_loaded.erase(loaded);
        delete master;
    }
    for (auto entry = m_registered.begin(); entry != m_registered.end(); ++entry) {
        if (entry->masterID == type.masterID) {
            m_registered.erase(entry);
            break;
        }
    }
    return true;
}

bool CommonMasterManager::deleteData() {
    const std::lock_guard<std::recursive_mutex> hold(m_lock);
    while (!m_replaced.empty()) {
        IMaster* master = m_replaced.back();
        m_replaced.pop_back();
        delete master;
    }
    while (!m_loaded.empty()) {
        auto first = m_loaded.begin();
        IMaster* master = first->second;
        // Taken out of the map before the delete, so the loop cannot meet this pointer again.
        m_loaded.erase(first);
        try {
            delete master;
        } catch (...) {
            return false;
        }
    }
    return true;
}

bool CommonMasterManager::unload() {
    const std::lock_guard<std::recursive_mutex> hold(m_lock);
    m_registered.clear();
    return deleteData();
}
