// A pack whose rule is the header-held one; two packs are built from this file.
#include "HeaderHeldRule.h"

#include <axiomet/RulePack.h>

extern "C" IRule* getRules() { return &HeaderHeldRule::instance(); }
extern "C" RZ_EXPORT int packLoads() { return LoadCount<HeaderHeldRule>::loads; }

AXIOMET_RULE_PACK_ORDINALS();
