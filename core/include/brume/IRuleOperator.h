// Base of every role object that a rule hands out; it keeps the rule, which it does not own.
#pragma once

class IRule;

class IRuleOperator {
public:
    explicit IRuleOperator(IRule* rule);
    virtual ~IRuleOperator();
    virtual IRule* getIRule();

private:
    IRule* m_rule;
};
