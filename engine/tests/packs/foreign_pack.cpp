// A pack whose rule is a rule of the rule base but not the engine's RuleImpl: the engine must
// refuse it. Its rule is the rule base's smallest test rule.
#include "PackRule.h"

#include <axiomet/RulePack.h>

namespace {

class ForeignRule : public PackRule {
public:
    IRuleOperator* getOperator(unsigned int) override { return nullptr; }
};

}  // namespace

extern "C" IRule* getRules() {
    static ForeignRule rule;
    return &rule;
}

AXIOMET_RULE_PACK_ORDINALS();
