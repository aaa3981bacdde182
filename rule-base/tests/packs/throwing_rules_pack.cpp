// A pack whose getRules throws.
#include <axiomet/RulePack.h>

#include <stdexcept>

extern "C" IRule* getRules() { throw std::runtime_error("no rule today"); }

AXIOMET_RULE_PACK_ORDINALS();
