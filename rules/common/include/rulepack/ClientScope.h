// The client edition's scope of a rule: the client pair master "conf/Vesk_PAIR.XML" (master 401) of
// the active product's master folder lists, in the "条件" values of its "NoneTarget" records, the
// control names of the rules for which no client check runs. Read anew on every call; a missing or
// unreadable master leaves every rule in scope.
#pragma once

#include <string>

namespace rz::pack {

// True when the pair master takes the rule of `controlName` out of the client checks.
bool isNoneTarget(const std::string& controlName);

}  // namespace rz::pack
