#include <moldo/DmSchemaMasterManagerImpl.h>
#include <moldo/SchemaMasterManagerImpl.h>

#include <axiomet/RulesFactory.h>
#include <brume/ManagerAccess.h>
#include <garnox/RorozNumbers.h>

DmSchemaMasterManagerImpl::DmSchemaMasterManagerImpl(MANAGER_TYPE type) : DmSchemaMasterManager(type) {}

DmSchemaMasterManagerImpl::~DmSchemaMasterManagerImpl() = default;

SchemaMaster* DmSchemaMasterManagerImpl::getMaster(unsigned int rorozID) {
    auto& rules = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY);
    return SchemaMasterManagerImpl::schemaOf(rules.getDmIRuleByRorozID(rorozID));
}

SchemaMaster* DmSchemaMasterManagerImpl::getMaster(const std::string& specKey) {
    return SchemaMasterManagerImpl::schemaOf(brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY).getIRule(specKey));
}
