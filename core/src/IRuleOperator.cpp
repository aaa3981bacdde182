#include <brume/IRuleOperator.h>

IRuleOperator::IRuleOperator(IRule* rule) : m_rule(rule) {}

IRuleOperator::~IRuleOperator() = default;

IRule* IRuleOperator::getIRule() { return m_rule; }
