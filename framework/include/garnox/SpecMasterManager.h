// A list of master files keyed by two numbers (a key of the caller's and a master number); each
// master is loaded on its first request and kept until the manager goes.
#pragma once

#include <brume/RorozManager.h>

#include <string>
#include <vector>

class IMaster;

class SpecMasterManager : public RorozManager {
public:
    class RuleMaster {
    public:
        RuleMaster(unsigned int key, unsigned int masterID, const std::string& path);
        virtual ~RuleMaster();

        unsigned int key;
        unsigned int masterID;
        std::string path;
        // Owned by the manager; null until loaded.
        IMaster* master;
    };

    explicit SpecMasterManager(MANAGER_TYPE type);
    ~SpecMasterManager() override;

    // False for a null path or a pair already added (the first path stays).
    bool addMaster(unsigned int key, unsigned int masterID, const char* path);
    // The pair's master, loaded on the first request; null when there is no such pair or it
    // cannot be loaded (a later request tries again).
    IMaster* getMaster(unsigned int key, unsigned int masterID);

    SpecMasterManager(const SpecMasterManager&) = delete;
    SpecMasterManager& operator=(const SpecMasterManager&) = delete;

protected:
    void deleteData();

private:
    std::vector<RuleMaster> m_masters;
};
