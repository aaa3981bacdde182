// The rule object's base between IRule and the engine's rule: the masters, the guideline's
// identifying texts and the serialisation, all left to the engine. Callers reach it by a
// dynamic_cast of their IRule*, which works across libraries because its key function lives here.
#pragma once

#include <brume/IRule.h>

#include <string>

class IMaster;

class AbstractIRule : public IRule {
public:
    ~AbstractIRule() override;
    // 101 schema master, 102 structure master; null when the rule holds none.
    virtual IMaster* getMaster(unsigned int masterID) = 0;
    virtual const std::string& getSpecClass() const = 0;
    virtual const std::string& getSpecKey() const = 0;
    virtual const std::string& getControlName() const = 0;
    virtual const std::string& getRuleID() const = 0;
    virtual bool serialize(void* stream) = 0;
    virtual bool deserialize(void* stream) = 0;
    // The master of the number replaced by one the rule then owns; false (the caller keeps it and
    // the rule its own) for a rule that cannot take one, as the base.
    virtual bool replaceMaster(unsigned int masterID, IMaster* master);

protected:
    AbstractIRule();
    AbstractIRule(const AbstractIRule& other);
    AbstractIRule& operator=(const AbstractIRule& other);
};
