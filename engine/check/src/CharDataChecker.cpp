#include <moldo/CharDataChecker.h>

#include "HalfWidthScan.h"

#include <win32/path.h>

namespace {

const char* const kNoProhibited = "禁則文字は含まれていません。";
const char* const kOutsideCodePage = "(外字)";

bool isControl(unsigned char c) { return c >= 0x07 && c <= 0x0D; }
bool isAscii(unsigned char c) { return c >= 0x20 && c <= 0x7E; }
bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool isLower(unsigned char c) { return c >= 'a' && c <= 'z'; }
bool isHalfKatakana(unsigned char c) { return c >= 0xA1 && c <= 0xDF; }

// A full-width digit or Latin letter (what the code page maps to half-width alphanumerics).
bool isFullWidthAlnum(unsigned char lead, unsigned char trail) {
    if (lead != 0x82) return false;
    return (trail >= 0x4F && trail <= 0x58) || (trail >= 0x60 && trail <= 0x79) || (trail >= 0x81 && trail <= 0x9A);
}

// The walk of the full-width classes: no full-width alphanumerics, no half-width katakana, and
// no single byte that `singleFails` rejects.
template <class SingleRule>
bool scanFullWidth(const std::string& value, SingleRule singleFails) {
    for (size_t i = 0; i < value.size(); ++i) {
        const auto c = static_cast<unsigned char>(value[i]);
        if (rz::isLeadByte(c)) {
            const auto trail = static_cast<unsigned char>(i + 1 < value.size() ? value[i + 1] : 0);
            if (isFullWidthAlnum(c, trail)) return false;
            ++i;
            continue;
        }
        if (isHalfKatakana(c) || singleFails(c)) return false;
    }
    return true;
}

bool isValidTrail(unsigned char c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC); }

// Characters that delivered text may never hold: machine-dependent and user-defined rows.
bool isAlwaysProhibited(unsigned char lead, unsigned char trail) {
    return lead == 0x85 || lead == 0x86 || lead == 0x87 || (lead == 0x88 && trail < 0x9E) || (lead >= 0xEB && lead <= 0xEF) ||
           lead == 0xFA || lead == 0xFB || (lead == 0xFC && trail <= 0x4F);
}

}  // namespace

CharDataChecker::CharDataChecker() = default;

CharDataChecker::CharDataChecker(const CharDataChecker& other) = default;

CharDataChecker& CharDataChecker::operator=(const CharDataChecker& other) = default;

CharDataChecker::~CharDataChecker() = default;

bool CharDataChecker::CheckDataLenChar(const std::string& value, unsigned int maximum) const {
    return value.size() <= maximum;
}

bool CharDataChecker::CheckDataExpChar(const std::string& value, unsigned int inputType) const {
    switch (inputType) {
        case 0: return true;
        case 1: return CheckTypeHalfNum(value);
        case 2: return CheckTypeHalfNumChar(value);
        case 3: return CheckTypeHalfNumCharBig(value);
        case 4: return CheckTypeHalfAllChar(value);
        case 5: return CheckTypeAllCharButHalfNumChar(value);
        case 6: return CheckTypeAllCharButHalfNumCharBig(value);
        case 7: return CheckTypeAllCharExcludeNumChar(value);
        case 8: return CheckTypeHalfNumHyphen(value);
        case 9: return CheckTypeHalfNumOnly(value);
        default: return false;
    }
}

bool CharDataChecker::CheckProhibitionChar(const std::string& value, std::string& result,
                                           bool allowFullWidthAlnum) const {
    enum { NONE, KNOWN_LEAD, OUTSIDE_LEAD } state = NONE;
    unsigned char lead = 0;
    std::string list;
    for (const char byte : value) {
        const auto c = static_cast<unsigned char>(byte);
        if (state == NONE) {
            if (isControl(c) || isAscii(c)) continue;
            if (isHalfKatakana(c)) {
                AddString(list, UCharToString(c));
                continue;
            }
            lead = c;
            state = ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xEF) || (c >= 0xFA && c <= 0xFC)) ? KNOWN_LEAD
                                                                                                   : OUTSIDE_LEAD;
            continue;
        }
        const unsigned short code = static_cast<unsigned short>(lead | (c << 8));
        const bool outside = state == OUTSIDE_LEAD || !isValidTrail(c);
        state = NONE;
        if (outside) {
            AddString(list, WCharToMB(code) + kOutsideCodePage);
        } else if (isAlwaysProhibited(lead, c) || (!allowFullWidthAlnum && !DuplicatedCodeCheck(lead, c))) {
            AddString(list, WCharToMB(code));
        }
    }
    if (list.empty()) {
        result = kNoProhibited;
        return true;
    }
    result = list;
    return false;
}

bool CharDataChecker::CheckTypeHalfNum(const std::string& value) const {
    return moldo::scanHalfWidth(value, false, [](unsigned char c, size_t) { return isDigit(c) || c == '.'; });
}

bool CharDataChecker::CheckTypeHalfNumChar(const std::string& value) const {
    return moldo::scanHalfWidth(value, false, [](unsigned char, size_t) { return true; });
}

bool CharDataChecker::CheckTypeHalfCharBig(const std::string& value) const {
    return moldo::scanHalfWidth(value, false, [](unsigned char c, size_t) { return !isLower(c) && !isDigit(c); });
}

bool CharDataChecker::CheckTypeHalfNumCharBig(const std::string& value) const {
    return moldo::scanHalfWidth(value, false, [](unsigned char c, size_t) { return !isLower(c); });
}

bool CharDataChecker::CheckTypeHalfAllChar(const std::string& value) const {
    return moldo::scanHalfWidth(value, true, [](unsigned char, size_t) { return false; });
}

bool CharDataChecker::CheckTypeAllCharButHalfNumChar(const std::string& value) const {
    return scanFullWidth(value, [](unsigned char) { return false; });
}

bool CharDataChecker::CheckTypeAllCharButHalfNumCharBig(const std::string& value) const {
    return scanFullWidth(value, [](unsigned char c) { return isLower(c); });
}

bool CharDataChecker::CheckTypeAllCharExcludeNumChar(const std::string& value) const {
    return scanFullWidth(value, [](unsigned char c) { return isLower(c) || isDigit(c); });
}

bool CharDataChecker::CheckTypeHalfNumHyphen(const std::string& value) const {
    return moldo::scanHalfWidth(value, false, [](unsigned char c, size_t) { return isDigit(c) || c == '.' || c == '-'; });
}

bool CharDataChecker::CheckTypeHalfNumOnly(const std::string& value) const {
    return moldo::scanHalfWidth(value, false, [](unsigned char c, size_t) { return isDigit(c); });
}

bool CharDataChecker::check83Format(const std::string& name) const {
    const size_t firstDot = name.find('.');
    if (firstDot == std::string::npos) return false;
    return firstDot <= 8 && name.size() - name.rfind('.') - 1 <= 4;
}

bool CharDataChecker::checkDataFormat(const std::string& value) const {
    if (!CheckTypeHalfNumHyphen(value) || value.size() != 10) return false;
    const size_t first = value.find('-');
    const size_t second = first == std::string::npos ? first : value.find('-', first + 1);
    return first == 4 && second == 7 && value.find('-', second + 1) == std::string::npos;
}

bool CharDataChecker::DuplicatedCodeCheck(unsigned char lead, unsigned char trail) const {
    return !isFullWidthAlnum(lead, trail);
}

std::string CharDataChecker::WCharToMB(unsigned short code) const {
    return std::string{static_cast<char>(code & 0xFF), static_cast<char>(code >> 8)};
}

std::string CharDataChecker::UCharToString(unsigned char byte) const { return std::string(1, static_cast<char>(byte)); }

void CharDataChecker::AddString(std::string& list, const std::string& item) const {
    if (!list.empty()) list += ',';
    list += '"' + item + '"';
}
