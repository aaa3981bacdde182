// A pack whose rule is the header-held one. Two packs are built from this file; the later one
// calls into the earlier one, as a pack of a family calls the classes that it derives from.
#include "HeaderHeldRule.h"

#include <axiomet/RulePack.h>

extern "C" IRule* getRules() { return &HeaderHeldRule::instance(); }
extern "C" RZ_EXPORT int packLoads() { return LoadCount<HeaderHeldRule>::loads; }

#ifdef HEADER_HELD_LATER_PACK
extern "C" int earlierPackLoads();
extern "C" RZ_EXPORT int loadsOfTheEarlierPack() { return earlierPackLoads(); }
#else
extern "C" RZ_EXPORT int earlierPackLoads() { return LoadCount<HeaderHeldRule>::loads; }
#endif

AXIOMET_RULE_PACK_ORDINALS();
