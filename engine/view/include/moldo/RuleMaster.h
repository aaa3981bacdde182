// The master of a number that a rule holds: null for a null rule, a rule that is no
// AbstractIRule, or a master it does not hold.
#pragma once

#include <axiomet/AbstractIRule.h>

inline IMaster* ruleMaster(IRule* rule, unsigned int number) {
    auto* abstract = dynamic_cast<AbstractIRule*>(rule);
    return abstract == nullptr ? nullptr : abstract->getMaster(number);
}
