// The special elements of a drawing schema that the register's view works with, by their
// numbers in the schema, and the two small readings its parts share.
#pragma once

#include <garnox/SchemaDefsType.h>

#include <cstdlib>
#include <string>

namespace hacchuzu_view {

enum Special : unsigned int {
    kFileName = 1, kWorkTypeOld = 1001, kLifeCycle = 1002, kSerial = 1003, kKind = 1004, kRevision = 1005,
    kNumber = 1006, kWorkType = 1211, kSkipped1217 = 1217, kKindFree = 1218, kKindNote = 1219, kSkipped1238 = 1238,
    kSkipped1239 = 1239, kCadVersion = 1240, kCadVersionSaved = 1241,
};

inline SchemaDefsType::SPECIALDATA_ELM special(unsigned int id) {
    return static_cast<SchemaDefsType::SPECIALDATA_ELM>(id);
}

inline long number(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

}  // namespace hacchuzu_view
