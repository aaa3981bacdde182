// Manager 4: the schema master (master 101) of a loaded delivered-data rule, found through the
// rules factory (manager 21) by kind or by the pack's key. The masters belong to the rules.
#pragma once

#include <garnox/SchemaMasterManager.h>

class IRule;

class SchemaMasterManagerImpl : public SchemaMasterManager {
public:
    explicit SchemaMasterManagerImpl(MANAGER_TYPE type);
    ~SchemaMasterManagerImpl() override;

    // Null when no pack is loaded under the key or its rule holds no schema master.
    // BrumeException when the rules factory is missing.
    SchemaMaster* getMaster(const std::string& specKeyType) override;
    // Null when no loaded rule knows the kind or it holds no schema master. BrumeException when
    // the rules factory is missing.
    SchemaMaster* getMaster(unsigned int rorozID) override;

    // The rule's master 101 when it is a schema master; null for no rule or another master. The
    // ordering-documents manager (19) answers through it as well.
    static SchemaMaster* schemaOf(IRule* rule);
};
