// A manager that holds master files: the product configuration hands each master file to it
// under a master number.
#pragma once

#include <brume/RorozManager.h>

#include <string>

class MasterManager : public RorozManager {
public:
    ~MasterManager() override;
    virtual bool setMasterType(unsigned int masterID, const std::string& path) = 0;
    virtual bool unload() = 0;

protected:
    explicit MasterManager(MANAGER_TYPE type);
};
