// The client edition's scope of a rule: the client pair master "conf/Vesk_PAIR.XML" (master 401) of
// the active product's master folder lists, in the "条件" values of its "NoneTarget" records, the
// control names of the rules for which no client check runs. Read again whenever the file changes
// (its size or last-write time), as a reading asks for every object; a missing or unreadable master
// leaves every rule in scope.
#pragma once

#include <string>

namespace rz::pack {

// True when the pair master takes the rule of `controlName` out of the client checks.
bool isNoneTarget(const std::string& controlName);
// The same, answered once for the objects of one management file (`managementFile`, its control
// file; null: not kept) within a reading run, as the reading asks for each of its objects.
bool isNoneTarget(const std::string& controlName, const void* managementFile);

}  // namespace rz::pack
