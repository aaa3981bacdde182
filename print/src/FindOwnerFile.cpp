#include <inkra/FindOwnerFile.h>

#include <axiomet/AbstractIRule.h>
#include <axiomet/RulesFactory.h>
#include <brume/ManagerAccess.h>
#include <garnox/IRoroz.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RelateMasterOperator.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRelate.h>
#include <moldo/RoleAccess.h>

#include <list>
#include <set>
#include <vector>

namespace {

IRoroz* searchOwnerFile(RulesFactory& rules, IRoroz* object, std::set<IRoroz*>& visited) {
    if (object == nullptr) return nullptr;
    auto* rule = dynamic_cast<AbstractIRule*>(rules.getIRuleByRorozID(object->getType().rorozID));
    if (rule == nullptr) return nullptr;
    IMaster* structure = rule->getMaster(MASTER_STRUCT);
    if (structure == nullptr) return nullptr;
    std::vector<IRoroz*> candidates;
    {
        RelateMasterOperator relations(structure);
        if (!relations.initData()) return nullptr;
        auto* links = getRole<RorozRelate>(object, ROLE_RELATE);
        if (links == nullptr) return nullptr;
        const std::list<IRoroz*> related = links->getRelateList();
        for (IRoroz* other : related) {
            if (other == nullptr) continue;
            if (other->hasRole(ROLE_REALFILE)) return other;
            if (relations.isOwnerOrSub(object->getType().rorozID, other->getType().rorozID) ==
                RelateMasterOperator::RELATE_SUB) {
                candidates.push_back(other);
            }
        }
    }
    for (IRoroz* candidate : candidates) {
        // an object searched once is not searched again: relations in a ring end
        if (!visited.insert(candidate).second) continue;
        if (IRoroz* found = searchOwnerFile(rules, candidate, visited)) return found;
    }
    return nullptr;
}

}  // namespace

IRoroz* findOwnerFile(IRoroz* object) {
    RulesFactory& rules = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY);
    std::set<IRoroz*> visited{object};
    return searchOwnerFile(rules, object, visited);
}
