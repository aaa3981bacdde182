#include <moldo/SchemaMasterManagerImpl.h>

#include <axiomet/AbstractIRule.h>
#include <axiomet/RulesFactory.h>
#include <brume/ManagerAccess.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SchemaMaster.h>

SchemaMasterManagerImpl::SchemaMasterManagerImpl(MANAGER_TYPE type) : SchemaMasterManager(type) {}

SchemaMasterManagerImpl::~SchemaMasterManagerImpl() = default;

SchemaMaster* SchemaMasterManagerImpl::schemaOf(IRule* rule) {
    auto* abstractRule = dynamic_cast<AbstractIRule*>(rule);
    return abstractRule ? dynamic_cast<SchemaMaster*>(abstractRule->getMaster(MASTER_SCHEMA)) : nullptr;
}

SchemaMaster* SchemaMasterManagerImpl::getMaster(const std::string& specKeyType) {
    return schemaOf(brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY).getIRule(specKeyType));
}

SchemaMaster* SchemaMasterManagerImpl::getMaster(unsigned int rorozID) {
    return schemaOf(brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY).getIRuleByRorozID(rorozID));
}
