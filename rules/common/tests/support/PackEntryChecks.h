// What the rule packs' entry tests share: the engine's own rule, each pack's one rule as getRules
// hands it out, a role table against the engine's, a rule the rules factory loaded for an edition,
// and the load and unload trace of a pack in a process of its own (the rule packs' load probe).
#pragma once

#include <moldo/RuleImpl.h>

#include <functional>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

namespace rulepack_test {

// The engine's own answers for every role and check.
class EngineRule : public RuleImpl {
public:
    HMODULE getModuleHandle() override { return nullptr; }
};

// A pack as the entry tests name it: its module's name without extension, and its rule.
struct PackRule {
    std::string name;
    std::function<RuleImpl*()> instance;
};

// getRules at ordinal 1 and by name answer each pack's one rule, the same every time, with the
// pack's own module handle (also where the pack is another's dependency); no two packs share one.
void expectOwnRulesAtOrdinalOne(const std::vector<PackRule>& packs);

// The rule's operators of roles 0 to 21 on the product: of the class `own` gives for its roles
// (for a null entry, a class of the pack's own that the test cannot name: not the engine's), of
// the engine's class (or none where the engine has none) for the others; each of the rule.
void expectRoleTable(RuleImpl* rule, unsigned int product, const std::map<unsigned int, const std::type_info*>& own);

// A rule the rules factory loaded for an edition: the pack's rule in the pack's module, its spec
// key type and control name, the masters given, and its structure master below `folder`.
void expectLoadedEdition(RuleImpl* rule, const PackRule& pack, const std::string& specKeyType,
                         const std::string& control, const std::vector<unsigned int>& masters,
                         const std::string& folder);

// The probe's output for the pack at `path` (ROROZ_DEBUG on), once it showed that each of
// `packs` traced its start and its end once, around the probe's "rules once"; empty when the
// probe failed.
std::string expectLoadTrace(const std::string& probe, const std::string& path, const std::vector<std::string>& packs);
// The pack at `path`, loaded and freed without being asked for its rule, traces its start, then
// its end.
void expectCleanUnloadWithoutRule(const std::string& probe, const std::string& path, const std::string& pack);

}  // namespace rulepack_test
