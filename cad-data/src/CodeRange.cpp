#include "CodeRange.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace zamber {

namespace {

uint32_t leadingHex(const std::string& text) {
    size_t n = 0;
    while (n < text.size() && std::isxdigit(static_cast<unsigned char>(text[n]))) ++n;
    return n ? static_cast<uint32_t>(std::strtoul(text.substr(0, std::min<size_t>(n, 8)).c_str(), nullptr, 16)) : 0;
}

}  // namespace

CodeRange parseCodeRange(const CString& entry) {
    const std::string& s = entry.str();
    CodeRange range;
    size_t dash = s.find('-');
    if (dash == std::string::npos) return range;
    std::string low = s.substr(0, dash);
    std::string high = low.size() <= s.size() ? s.substr(s.size() - low.size()) : s;
    range.valid = true;
    range.low = leadingHex(low);
    range.high = leadingHex(high);
    return range;
}

}  // namespace zamber
