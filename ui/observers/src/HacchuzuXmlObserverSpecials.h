// The two small readings the register view's parts share: a special element by its number in
// the schema, and a number typed as text.
#pragma once

#include <garnox/SchemaDefsType.h>

#include <cstdlib>
#include <string>

namespace hacchuzu_view {

inline SchemaDefsType::SPECIALDATA_ELM special(unsigned int id) {
    return static_cast<SchemaDefsType::SPECIALDATA_ELM>(id);
}

inline long number(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

}  // namespace hacchuzu_view
