// Text for HTML pages of our own.
#pragma once

#include <string>

namespace rz {

// A CP932 text as text of an HTML page, never markup: the five special characters and control
// characters become references. Every byte escaped is below 0x40, so no double-byte character
// is split.
std::string escapeHtml(const std::string& text);

}  // namespace rz
