// A pack whose rule refuses to start: load answers false, or throws when the rule was given the
// key "load-throws". It counts the attempts.
#include "PackRule.h"

#include <axiomet/RulePack.h>

#include <stdexcept>

namespace {

int g_loads = 0;

class RefusingRule : public PackRule {
public:
    IRuleOperator* getOperator(unsigned int) override { return nullptr; }
    bool load() override {
        ++g_loads;
        if (getSpecKeyType() == "load-throws") throw std::runtime_error("load refused");
        return false;
    }
};

RefusingRule g_rule;

}  // namespace

extern "C" IRule* getRules() { return &g_rule; }
extern "C" RZ_EXPORT int packLoads() { return g_loads; }

AXIOMET_RULE_PACK_ORDINALS();
