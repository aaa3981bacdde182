// The engine's rule: one guideline, version and management file once its pack is loaded. Every
// pack's rule derives from it and adds its module handle and the role objects it specialises; the
// virtual layout below is the packs' contract. It holds the guideline's identifying texts (set by
// the rules factory), owns its masters by master number and hands out the engine's role objects.
#pragma once

#include <axiomet/AbstractIRule.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

class IMaster;
class RulesFactoryImpl;

class RuleImpl : public AbstractIRule {
public:
    RuleImpl();
    // Deletes the masters.
    ~RuleImpl() override;
    RuleImpl(const RuleImpl&) = delete;
    RuleImpl& operator=(const RuleImpl&) = delete;

    // A new role object of the engine's own for the role (the caller owns it); null for a role
    // the engine does not offer, and when it cannot be made.
    IRuleOperator* getOperator(unsigned int kind) override;
    // The master held under the number; null when none is.
    IMaster* getMaster(unsigned int number) override;
    const std::string& getSpecClass() const override;
    const std::string& getSpecKey() const override;
    const std::string& getControlName() const override;
    const std::string& getRuleID() const override;
    // `node` is the Xcs270XmlNode* of the rule's element in the rules file: appends SpecClass,
    // SpecKey, ControlName and RuleID, each with its text. False for a null node or when the
    // document refuses the elements.
    bool serialize(void* node) override;
    // A rule is restored by loading it again; nothing is read. True.
    bool deserialize(void* node) override;
    // Stores the master under the number, taking it over. A master it replaces stays alive (a
    // caller may hold it) until the rule goes.
    virtual void setMaster(unsigned int number, IMaster* master);
    // setMaster; true.
    bool replaceMaster(unsigned int number, IMaster* master) override;

protected:
    virtual void setSpecClass(const std::string& value);
    virtual void setSpecKey(const std::string& value);
    virtual void setControlName(const std::string& value);
    virtual void setRuleID(const std::string& value);

private:
    // The factory completes a loaded rule through the protected setters.
    friend class RulesFactoryImpl;

    std::map<unsigned int, IMaster*> m_masters;
    std::vector<IMaster*> m_replaced;
    std::string m_specClass;
    std::string m_specKey;
    std::string m_controlName;
    std::string m_ruleID;
    // The master table is filled on the worker thread while the user interface may read it.
    mutable std::mutex m_masterLock;
};
