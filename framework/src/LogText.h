// Text helpers shared by the log layouts.
#pragma once

#include <string>

namespace garnox {

// Control characters become visible escapes ("\r", "\n", "\t" stays, others "\xHH"). A CP932
// trail byte is never below 0x40 nor 0x7F, so a byte-wise scan cannot split a character.
std::string escapeLogText(const std::string& text);

}  // namespace garnox
