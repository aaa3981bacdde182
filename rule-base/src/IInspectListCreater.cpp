/*
 * Ties the inspect-list role to the rule it works for; everything else is left to derived classes.
 */
#include <axiomet/IInspectListCreater.h>

IInspectListCreater::IInspectListCreater(IRule* rule) : IRuleOperator(rule) {}

IInspectListCreater::IInspectListCreater(const IInspectListCreater& other) = default;

IInspectListCreater& IInspectListCreater::operator=(const IInspectListCreater& other) = default;

IInspectListCreater::~IInspectListCreater() = default;
