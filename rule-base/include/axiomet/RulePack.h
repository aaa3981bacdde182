// What every rule pack exports: getRules, its ordinal 1, answering the pack's own rule object
// (the pack keeps it; callers never delete it). A pack is a shared library in the RULES folder,
// declared with the build's roroz_rule_pack; a master names it by its Windows file name
// ("TamrikA.dll" is our TamrikA.so there).
// One source file of the pack declares its ordinal table with AXIOMET_RULE_PACK_ORDINALS().
#pragma once

#include <win32/module.h>

class IRule;

typedef IRule* (*GETRULES)();

// Declared here so that every pack's definition is exported, whatever the pack's visibility.
extern "C" RZ_EXPORT IRule* getRules();

#define AXIOMET_RULE_PACK_ORDINALS() RZ_ORDINAL_TABLE({1, "getRules"})
