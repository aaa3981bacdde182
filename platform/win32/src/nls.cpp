#include <win32/nls.h>
#include <win32/text.h>

#include <unicode/ucol.h>

#include <cstring>
#include <string>

namespace {

const LCID kJapanese = 1041;

// Full-width forms of 0x21-0x7E, two bytes each.
const char kFullAscii[] =
    "！＂＃＄％＆＇（）＊＋，－．／０１２３４５６７８９：；＜＝＞？"
    "＠ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ［＼］＾＿"
    "｀ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ｛｜｝～";
const char kFullSpace[] = "　";
// Full-width forms of the half-width katakana 0xA1-0xDF.
const char kFullKana[] =
    "。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテト"
    "ナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛゜";
// Letters that take a voiced mark (ﾞ, 0xDE) or a semi-voiced mark (ﾟ, 0xDF), as half-width bytes,
// with the joined letters in the same order.
const char kVoicedBase[] = "\xB3\xB6\xB7\xB8\xB9\xBA\xBB\xBC\xBD\xBE\xBF\xC0\xC1\xC2\xC3\xC4\xCA\xCB\xCC\xCD\xCE";
const char kVoiced[] = "ヴガギグゲゴザジズゼゾダヂヅデドバビブベボ";
const char kSemiVoicedBase[] = "\xCA\xCB\xCC\xCD\xCE";
const char kSemiVoiced[] = "パピプペポ";

static_assert(sizeof(kFullAscii) == 94 * 2 + 1, "one full-width form per printable ASCII byte");
static_assert(sizeof(kFullKana) == 63 * 2 + 1, "one full-width form per half-width katakana");
static_assert(sizeof(kVoiced) == (sizeof(kVoicedBase) - 1) * 2 + 1, "one joined letter per voiced base");
static_assert(sizeof(kSemiVoiced) == (sizeof(kSemiVoicedBase) - 1) * 2 + 1, "one joined letter per base");

bool isLead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// The joined letter of a half-width base and mark; null when they do not join.
const char* joined(unsigned char base, unsigned char mark) {
    const char* bases = mark == 0xDE ? kVoicedBase : mark == 0xDF ? kSemiVoicedBase : nullptr;
    if (bases == nullptr) return nullptr;
    const char* found = std::strchr(bases, static_cast<char>(base));
    if (found == nullptr) return nullptr;
    return (mark == 0xDE ? kVoiced : kSemiVoiced) + (found - bases) * 2;
}

void toFullWidth(const char* src, size_t size, std::string& out) {
    out.reserve(size * 2);
    for (size_t i = 0; i < size; ++i) {
        const auto c = static_cast<unsigned char>(src[i]);
        if (isLead(c) && i + 1 < size && src[i + 1] != 0) {
            out.append(src + i, 2);
            ++i;
        } else if (c == 0x20) {
            out.append(kFullSpace, 2);
        } else if (c >= 0x21 && c <= 0x7E) {
            out.append(kFullAscii + (c - 0x21) * 2, 2);
        } else if (c >= 0xA1 && c <= 0xDF) {
            const char* letter = i + 1 < size ? joined(c, static_cast<unsigned char>(src[i + 1])) : nullptr;
            if (letter != nullptr) {
                out.append(letter, 2);
                ++i;
            } else {
                out.append(kFullKana + (c - 0xA1) * 2, 2);
            }
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
}

bool isJapanese(LCID locale) {
    return locale == kJapanese || locale == LOCALE_USER_DEFAULT || locale == LOCALE_SYSTEM_DEFAULT;
}

// The Japanese collator at tertiary strength, opened once; null when ICU has no data for it.
// Comparing and keying only read it, which ICU allows from several threads at once.
const UCollator* japaneseCollator() {
    static const UCollator* const collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        UCollator* opened = ucol_open("ja", &status);
        if (U_FAILURE(status)) {
            if (opened != nullptr) ucol_close(opened);
            return static_cast<UCollator*>(nullptr);
        }
        ucol_setStrength(opened, UCOL_TERTIARY);
        return opened;
    }();
    return collator;
}

std::u16string collationText(LPCSTR text, int length) {
    const size_t size = length == -1 ? std::strlen(text) : static_cast<size_t>(length);
    return rz::toUtf16(std::string_view(text, size));
}

int sortKey(LPCSTR src, int srcLen, LPSTR dst, int dstLen) {
    const UCollator* collator = japaneseCollator();
    if (collator == nullptr) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return 0;
    }
    const std::u16string text = collationText(src, srcLen);
    const auto* units = reinterpret_cast<const UChar*>(text.data());
    const int32_t needed = ucol_getSortKey(collator, units, static_cast<int32_t>(text.size()), nullptr, 0);
    if (needed <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (dstLen == 0) return needed;
    if (needed > dstLen) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    ucol_getSortKey(collator, units, static_cast<int32_t>(text.size()), reinterpret_cast<uint8_t*>(dst), dstLen);
    return needed;
}

}  // namespace

int CompareStringA(LCID locale, DWORD flags, LPCSTR s1, int len1, LPCSTR s2, int len2) {
    if (flags != 0) {
        SetLastError(ERROR_INVALID_FLAGS);
        return 0;
    }
    if (!isJapanese(locale) || s1 == nullptr || s2 == nullptr || len1 < -1 || len2 < -1) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const UCollator* collator = japaneseCollator();
    if (collator == nullptr) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return 0;
    }
    const std::u16string a = collationText(s1, len1);
    const std::u16string b = collationText(s2, len2);
    const UCollationResult result =
        ucol_strcoll(collator, reinterpret_cast<const UChar*>(a.data()), static_cast<int32_t>(a.size()),
                     reinterpret_cast<const UChar*>(b.data()), static_cast<int32_t>(b.size()));
    return result == UCOL_LESS ? CSTR_LESS_THAN : result == UCOL_EQUAL ? CSTR_EQUAL : CSTR_GREATER_THAN;
}

LCID GetUserDefaultLCID() { return kJapanese; }

LCID GetSystemDefaultLCID() { return kJapanese; }

int LCMapStringA(LCID locale, DWORD flags, LPCSTR src, int srcLen, LPSTR dst, int dstLen) {
    if (flags == LCMAP_SORTKEY) {
        // An empty text has a key as well (an empty column cell sorts first).
        if (!isJapanese(locale) || src == nullptr || srcLen < -1 || dstLen < 0 || (dstLen > 0 && dst == nullptr)) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
        }
        return sortKey(src, srcLen, dst, dstLen);
    }
    if (flags != LCMAP_FULLWIDTH) {
        SetLastError(ERROR_INVALID_FLAGS);
        return 0;
    }
    if ((locale != kJapanese && locale != LOCALE_USER_DEFAULT && locale != LOCALE_SYSTEM_DEFAULT) || src == nullptr ||
        srcLen == 0 || srcLen < -1 || dstLen < 0 || (dstLen > 0 && dst == nullptr)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // -1 maps the terminating zero too, which then ends the output.
    const size_t size = srcLen == -1 ? std::strlen(src) + 1 : static_cast<size_t>(srcLen);
    std::string out;
    try {
        toFullWidth(src, size, out);
    } catch (...) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
    if (out.size() > 0x7FFFFFFF) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const int needed = static_cast<int>(out.size());
    if (dstLen == 0) return needed;
    if (needed > dstLen) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(dst, out.data(), out.size());
    return needed;
}
