// A pack whose getRules has no rule to give.
#include <axiomet/RulePack.h>

extern "C" IRule* getRules() { return nullptr; }

AXIOMET_RULE_PACK_ORDINALS();
