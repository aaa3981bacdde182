// The pack's entry: getRules at ordinal 1 answers the pack's one rule.
#include "VelderRule.h"

#include <axiomet/RulePack.h>
#include <win32/module.h>

RZ_LIBRARY_TRACE("Velder")

extern "C" IRule* getRules() {
    static VelderRule rule;
    return &rule;
}

AXIOMET_RULE_PACK_ORDINALS();
