// The sub-version number of the common master ("サブバージョン番号"), stored scrambled: the stored
// byte at an even position is the plain one less kSubVersionAmount, at an odd position the plain
// one plus it (both modulo 256). The amount keeps a stored version of digits and dots printable
// ASCII without '<', '&' or '"', so that the master's XML needs no escapes.
#pragma once

#include <string>

namespace tarrow {

constexpr unsigned char kSubVersionAmount = 2;

inline std::string unscrambleSubVersion(const std::string& stored) {
    std::string plain = stored;
    for (size_t i = 0; i < plain.size(); ++i) {
        const auto byte = static_cast<unsigned char>(plain[i]);
        plain[i] = static_cast<char>(i % 2 == 0 ? byte + kSubVersionAmount : byte - kSubVersionAmount);
    }
    return plain;
}

inline std::string scrambleSubVersion(const std::string& plain) {
    std::string stored = plain;
    for (size_t i = 0; i < stored.size(); ++i) {
        const auto byte = static_cast<unsigned char>(stored[i]);
        stored[i] = static_cast<char>(i % 2 == 0 ? byte - kSubVersionAmount : byte + kSubVersionAmount);
    }
    return stored;
}

}  // namespace tarrow
