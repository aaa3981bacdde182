/*
 * Carries the rule for this role in its IRuleOperator part and adds no behaviour here.
 */
#include <axiomet/IMokurokuCreater.h>

IMokurokuCreater::IMokurokuCreater(IRule* rule) : IRuleOperator(rule) {}

IMokurokuCreater::IMokurokuCreater(const IMokurokuCreater& other) = default;

IMokurokuCreater& IMokurokuCreater::operator=(const IMokurokuCreater& other) = default;

IMokurokuCreater::~IMokurokuCreater() = default;
