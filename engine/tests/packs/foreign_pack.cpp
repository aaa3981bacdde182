// A pack whose rule is a rule of the rule base but not the engine's RuleImpl: the engine must
// refuse it.
#include <axiomet/AbstractIRule.h>
#include <axiomet/RulePack.h>
#include <win32/module.h>

#include <string>

namespace {

class ForeignRule : public AbstractIRule {
public:
    HMODULE getModuleHandle() override { return RzThisModule(); }
    IRuleOperator* getOperator(unsigned int) override { return nullptr; }
    IMaster* getMaster(unsigned int) override { return nullptr; }
    const std::string& getSpecClass() const override { return m_none; }
    const std::string& getSpecKey() const override { return m_none; }
    const std::string& getControlName() const override { return m_none; }
    const std::string& getRuleID() const override { return m_none; }
    bool serialize(void*) override { return false; }
    bool deserialize(void*) override { return false; }

private:
    std::string m_none;
};

}  // namespace

extern "C" IRule* getRules() {
    static ForeignRule rule;
    return &rule;
}

AXIOMET_RULE_PACK_ORDINALS();
