// A character code range of the check settings: two hexadecimal codes joined by "-" (8140-81FF).
// The low bound is the text before the first "-", the high bound as many characters from the end
// of the entry as the low bound has; each is read from its leading hexadecimal digits.
#pragma once

#include <mfc/cstring.h>

#include <cstdint>
#include <string>

namespace zamber {

struct CodeRange {
    uint32_t low = 0;
    uint32_t high = 0;
    bool valid = false;  // an entry without "-" has no bounds and matches nothing
    // Both bounds at most 0xFF: a range of single-byte codes; both above: of double-byte codes
    // (lead byte times 256 plus trail byte); otherwise it applies to neither.
    bool singleByte() const { return valid && low <= 0xFF && high <= 0xFF; }
    bool doubleByte() const { return valid && low > 0xFF && high > 0xFF; }
    bool contains(uint32_t code) const { return code >= low && code <= high; }
};

CodeRange parseCodeRange(const CString& entry);

// One character of a CP932 text: its bytes and its code (a double-byte character's code is its
// lead byte times 256 plus its trail byte).
struct Character {
    std::string bytes;
    uint32_t code = 0;
    bool doubleByte = false;
};

// The characters of the text, in order; a lead byte at the very end stands alone.
template <class F>
void forEachCharacter(const std::string& text, F f);

}  // namespace zamber

#include <win32/path.h>

namespace zamber {

template <class F>
void forEachCharacter(const std::string& text, F f) {
    for (size_t i = 0; i < text.size();) {
        Character c;
        unsigned char b = static_cast<unsigned char>(text[i]);
        if (rz::isLeadByte(b) && i + 1 < text.size()) {
            c.bytes = text.substr(i, 2);
            c.code = b * 256u + static_cast<unsigned char>(text[i + 1]);
            c.doubleByte = true;
            i += 2;
        } else {
            c.bytes = text.substr(i, 1);
            c.code = b;
            i += 1;
        }
        f(static_cast<size_t>(i - c.bytes.size()), c);
    }
}

}  // namespace zamber
