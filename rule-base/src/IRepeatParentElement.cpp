#include <axiomet/IRepeatParentElement.h>

IRepeatParentElement::IRepeatParentElement(IRule* rule) : IRuleOperator(rule) {}

IRepeatParentElement::IRepeatParentElement(const IRepeatParentElement& other) = default;

IRepeatParentElement& IRepeatParentElement::operator=(const IRepeatParentElement& other) = default;

IRepeatParentElement::~IRepeatParentElement() = default;

bool IRepeatParentElement::action(IRoroz*, std::string&, int) { return false; }
