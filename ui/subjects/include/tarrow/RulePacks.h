// The rules of the loaded rule packs of the active product, in the rules factory's order, each
// with its spec id and its spec's main control name as the pack's spec class gives them.
#pragma once

#include <string>
#include <vector>

class AbstractIRule;
class IMaster;
class IRule;

namespace tarrow {

struct RulePack {
    AbstractIRule* rule = nullptr;
    unsigned int specID = 0;
    std::string mainControlName;
};

// Packs whose rule is missing or whose spec class cannot be chosen are left out. BrumeException
// without a rules factory.
std::vector<RulePack> loadedRulePacks();

// The rule's master of that number; null for a rule that holds none or is not a pack's rule.
IMaster* ruleMaster(IRule* rule, unsigned int number);

}  // namespace tarrow
