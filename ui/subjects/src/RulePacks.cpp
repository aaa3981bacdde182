#include <tarrow/RulePacks.h>

#include <axiomet/AbstractIRule.h>
#include <axiomet/RulesFactory.h>

#include <brume/ManagerAccess.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SpecOperator.h>

namespace tarrow {

std::vector<RulePack> loadedRulePacks() {
    RulesFactory& factory = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY);
    std::vector<RulePack> packs;
    for (auto entry = factory.begin(); entry != factory.end(); ++entry) {
        auto* rule = dynamic_cast<AbstractIRule*>(factory.getIRule(entry->specKeyType));
        if (rule == nullptr) continue;
        SpecOperator spec;
        if (!spec.setClassPath(rule->getSpecClass().c_str())) continue;
        RulePack pack;
        pack.rule = rule;
        pack.specID = spec.getSpecID(rule->getControlName());
        spec.getMainControlName(pack.specID, pack.mainControlName);
        packs.push_back(pack);
    }
    return packs;
}

IMaster* ruleMaster(IRule* rule, unsigned int number) {
    auto* abstract = dynamic_cast<AbstractIRule*>(rule);
    return abstract != nullptr ? abstract->getMaster(number) : nullptr;
}

}  // namespace tarrow
