// A pack of the mini guideline: its rule is the engine's RuleImpl with the pack's module handle,
// every role left to the engine. It counts its starts and stops. Built under several names, one
// for each control of the guideline that has a working pack.
#include <moldo/RuleImpl.h>

#include <axiomet/RulePack.h>
#include <win32/module.h>

namespace {

int g_loads = 0;
int g_unloads = 0;

class MiniRule : public RuleImpl {
public:
    HMODULE getModuleHandle() override { return RzThisModule(); }
    bool load() override {
        ++g_loads;
        return true;
    }
    bool unload() override {
        ++g_unloads;
        return true;
    }
};

}  // namespace

extern "C" IRule* getRules() {
    static MiniRule rule;
    return &rule;
}
extern "C" RZ_EXPORT int packLoads() { return g_loads; }
extern "C" RZ_EXPORT int packUnloads() { return g_unloads; }

AXIOMET_RULE_PACK_ORDINALS();
