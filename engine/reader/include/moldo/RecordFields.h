// A master record's field as the readers take it: a number as atoi reads the text (0 when the
// field is absent or no number), a text as it stands.
#pragma once

#include <brume/MasterData.h>

#include <cstdlib>
#include <string>

namespace moldo {
namespace reader {

inline int number(const MasterData& record, const char* key) { return std::atoi(record.getParam(key).toString().c_str()); }

inline std::string text(const MasterData& record, const char* key) { return record.getParam(key).toString(); }

}  // namespace reader
}  // namespace moldo
