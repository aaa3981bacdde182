// The byte walk of the single-byte character classes, shared by the character checks and the
// naming classes: control bytes 0x07-0x0D pass, printable ASCII bytes are judged by the class
// (with their byte position), a double-byte character fails (except for the double-byte class,
// which fails half-width katakana instead), other bytes (and a lead byte ending the text) pass
// untested.
#pragma once

#include <win32/path.h>

#include <cstddef>
#include <string>

namespace moldo {

template <class AsciiRule>
bool scanHalfWidth(const std::string& value, bool doubleByteClass, AsciiRule asciiPasses) {
    for (size_t i = 0; i < value.size(); ++i) {
        const auto c = static_cast<unsigned char>(value[i]);
        if (c >= 0x07 && c <= 0x0D) continue;
        if (c >= 0x20 && c <= 0x7E) {
            if (!asciiPasses(c, i)) return false;
            continue;
        }
        if (rz::isLeadByte(c)) {
            // The byte after a lead byte belongs to it, whatever it is; a lead byte that ends
            // the text is no character and passes untested.
            if (i + 1 == value.size()) continue;
            if (!doubleByteClass) return false;
            ++i;
            continue;
        }
        if (doubleByteClass && c >= 0xA1 && c <= 0xDF) return false;
    }
    return true;
}

}  // namespace moldo
