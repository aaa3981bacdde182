// A library in RULES that is not a pack: it exports something, but no getRules.
#include <win32/module.h>

extern "C" RZ_EXPORT int notARulePack() { return 1; }
