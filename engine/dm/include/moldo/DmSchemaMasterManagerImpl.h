// Manager 19: the schema master (master 101) of an ordering-documents rule, found through the
// rules factory (manager 21) by the kind of an ordering-documents object or by a guideline key. It
// keeps nothing: every call asks the factory. The masters belong to the rules.
#pragma once

#include <tholm/DmSchemaMasterManager.h>

class DmSchemaMasterManagerImpl : public DmSchemaMasterManager {
public:
    explicit DmSchemaMasterManagerImpl(MANAGER_TYPE type);
    ~DmSchemaMasterManagerImpl() override;

    // Null when no ordering-documents rule knows the kind or its master 101 is no schema master.
    // BrumeException when the rules factory is missing.
    SchemaMaster* getMaster(unsigned int rorozID) override;
    // The same for the rule of the guideline library loaded under the key.
    SchemaMaster* getMaster(const std::string& specKey) override;
};
