// Manager 4: finds the schema master of a management file by guideline key or by the RorozID of
// a delivery object. The check engine implements it; the delivery objects reach it by number
// and cast to this class. The masters belong to the rules that hold them: callers neither own
// nor free them.
#pragma once

#include <brume/RorozManager.h>

#include <string>

class SchemaMaster;

class SchemaMasterManager : public RorozManager {
public:
    ~SchemaMasterManager() override;
    // Null when no rule or no schema master is found for the key.
    virtual SchemaMaster* getMaster(const std::string& specKey) = 0;
    virtual SchemaMaster* getMaster(unsigned int rorozID) = 0;

protected:
    explicit SchemaMasterManager(MANAGER_TYPE type);
};
