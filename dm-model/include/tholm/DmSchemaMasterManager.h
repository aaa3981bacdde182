// Manager 19: finds the schema master of an ordering-documents record by the RorozID of its
// object or by guideline key. The engine implements it; the Dm objects reach it by number and
// cast to this class. The masters belong to the rules that hold them: callers neither own nor
// free them.
#pragma once

#include <brume/RorozManager.h>

#include <string>

class SchemaMaster;

class DmSchemaMasterManager : public RorozManager {
public:
    ~DmSchemaMasterManager() override;

    // Null when no rule or no schema master is found.
    virtual SchemaMaster* getMaster(unsigned int rorozID) = 0;
    virtual SchemaMaster* getMaster(const std::string& specKey) = 0;

protected:
    explicit DmSchemaMasterManager(MANAGER_TYPE type);
};
