// Manager 3: master files by master number. The product configuration registers each master's
// number and file path at start-up; a master is loaded on the first request for its number and
// kept (owned) until it is unloaded. Threads may ask at once: one loads, the others wait for it.
#pragma once

#include <brume/MASTER_TYPE.h>
#include <brume/MasterManager.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

class IMaster;

class CommonMasterManager : public MasterManager {
public:
    explicit CommonMasterManager(MANAGER_TYPE type);
    ~CommonMasterManager() override;

    CommonMasterManager(const CommonMasterManager&) = delete;
    CommonMasterManager& operator=(const CommonMasterManager&) = delete;

    // Registers the file of a master number; a second registration of a number is never used.
    bool setMasterType(unsigned int masterID, const std::string& path) override;
    // Forgets every registration and deletes every loaded master.
    bool unload() override;
    // The loaded master of `type`, loading the registered file on first request; null when no
    // file is registered or it does not load. BrumeException for another product's number.
    virtual IMaster* getMaster(MASTER_TYPE type);
    // Takes `master` over as the loaded master of that number. A master it replaces stays
    // alive (callers may hold it) until the manager deletes its masters.
    virtual bool setMasterType(unsigned int masterID, IMaster* master);
    // Deletes the loaded master and forgets the number's first registration. BrumeException for
    // another product's number.
    virtual bool unloadMaster(MASTER_TYPE type);

protected:
    virtual bool deleteData();
    std::string getMasterPath(unsigned int masterID);

private:
    struct Registration {
        uint32_t productID;
        uint32_t masterID;
        std::string path;
    };

    std::recursive_mutex m_lock;  // the registrations and masters; held while a master loads
    std::vector<Registration> m_registered;
    std::map<MASTER_TYPE, IMaster*> m_loaded;
    std::vector<IMaster*> m_replaced;
};
