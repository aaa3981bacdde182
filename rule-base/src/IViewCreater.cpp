/*
 * Base of the view-creating role, which hands its rule on to IRuleOperator.
 */
#include <axiomet/IViewCreater.h>

IViewCreater::IViewCreater(IRule* rule) : IRuleOperator(rule) {}

IViewCreater::IViewCreater(const IViewCreater& other) = default;

IViewCreater& IViewCreater::operator=(const IViewCreater& other) = default;

IViewCreater::~IViewCreater() = default;
