/*
 * Handles text in which a character takes one or two bytes, with the Shift-JIS lead and trail
 * ranges fixed in code. Public functions turn their arguments into a counted range and hand it to
 * a shared scanner that advances one whole character at a time. The unsigned char functions do the
 * work; the char overloads cast pointers and forward to them. Forms taking std::string keep the
 * stored size, so zero bytes inside the text take part. Positions and offsets are in bytes, and a
 * search has to start at a character start.
 */
#include <win32/mbstring.h>

#include <cstdint>
#include <cstring>

namespace {

using uchar = unsigned char;

// The gap 0xA0 to 0xDF between the two lead ranges holds single-byte characters.
bool isLead(unsigned c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
// Trail values overlap both ASCII letters and the lead range: 0x41 may be 'A' or the second half
// of a character. A byte is therefore judged by what precedes it, not by its value alone.
bool isTrail(unsigned c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC); }

// A sign-extended char (0xFFFFFF81) stands for its byte.
unsigned normalise(unsigned c) { return c >= 0xFFFFFF00u ? (c & 0xFFu) : c; }

// Every scan works on a counted range; the zero-terminated forms pass strlen as the count.
struct Range {
    // Borrowed, so the text must outlive the range.
    const uchar* p;
    size_t n;
};

// The pointer must not be null, as strlen reads it at once.
Range range(const uchar* s) { return {s, std::strlen(reinterpret_cast<const char*>(s))}; }
Range range(const std::string& s) { return {reinterpret_cast<const uchar*>(s.data()), s.size()}; }

// A lead byte at the very end of the range counts as one byte, which keeps charValue from reading
// past it. The second byte is not tested against the trail range.
size_t charLen(Range r, size_t i) { return (isLead(r.p[i]) && i + 1 < r.n) ? 2 : 1; }

// Puts the lead byte in the high half: 0x82 followed by 0x4F gives 0x824F.
unsigned charValue(Range r, size_t i, size_t len) {
    return len == 2 ? (static_cast<unsigned>(r.p[i]) << 8 | r.p[i + 1]) : r.p[i];
}

unsigned foldLower(unsigned c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; }

// Compares at most `maxChars` characters of a and b; the end of a range sorts before any
// character, a zero byte included.
int compare(Range a, Range b, size_t maxChars, bool noCase) {
    // Each side has its own index because characters at the same ordinal may differ in length.
    size_t i = 0, j = 0;
    for (size_t k = 0; k < maxChars; ++k) {
        if (i >= a.n || j >= b.n) {
            // Both ended together, so they are equal; otherwise the shorter one sorts first, as
            // "ab" before "abc".
            if (i >= a.n && j >= b.n) return 0;
            return i >= a.n ? -1 : 1;
        }
        size_t la = charLen(a, i), lb = charLen(b, j);
        unsigned ca = charValue(a, i, la), cb = charValue(b, j, lb);
        if (noCase) {
            if (la == 1) ca = foldLower(ca);
            if (lb == 1) cb = foldLower(cb);
        }
        // Values are compared as numbers. A two-byte value is at least 0x8100, so it sorts after
        // any single byte.
        if (ca != cb) return ca < cb ? -1 : 1;
        i += la;
        j += lb;
    }
    return 0;
}

// Number of lead-range bytes immediately before `pos`, not going below the start. Such a run
// starts at a character start, so its parity tells whether the byte before `pos` is a lead.
size_t leadRunBefore(const uchar* start, const uchar* pos) {
    size_t k = 0;
    while (pos - k > start && isLead(pos[-1 - static_cast<ptrdiff_t>(k)])) ++k;
    return k;
}

// `from` must be a character start, otherwise a trail byte could be read as a character. An offset
// at or past the end gives npos.
size_t find(Range r, unsigned c, size_t from) {
    c = normalise(c);
    for (size_t i = from; i < r.n;) {
        size_t len = charLen(r, i);
        if (charValue(r, i, len) == c) return i;
        i += len;
    }
    return std::string::npos;
}

// Scans forward through the whole range and keeps the last hit, since walking backwards could not
// tell a trail byte from a single one.
size_t findLast(Range r, unsigned c) {
    c = normalise(c);
    size_t found = std::string::npos;
    for (size_t i = 0; i < r.n;) {
        size_t len = charLen(r, i);
        if (charValue(r, i, len) == c) found = i;
        i += len;
    }
    return found;
}

size_t findStr(Range r, Range sub, size_t from) {
    // An empty text is found at `from` itself, the end of the range included.
    if (sub.n == 0) return from <= r.n ? from : std::string::npos;
    // Stepping by characters keeps a match from starting on a trail byte: searching for 0x41 in
    // 0x81 0x41 0x41 gives 2, not 1. Testing i < r.n first keeps the subtraction from wrapping.
    for (size_t i = from; i < r.n && r.n - i >= sub.n; i += charLen(r, i)) {
        if (std::memcmp(r.p + i, sub.p, sub.n) == 0) return i;
    }
    return std::string::npos;
}

void changeCase(uchar* p, size_t n, bool upper) {
    Range r{p, n};
    for (size_t i = 0; i < n;) {
        size_t len = charLen(r, i);
        // Two-byte characters are skipped whole. In 0x83 0x61 the second byte equals 'a', and
        // changing it would make another character.
        if (len == 1) {
            if (upper && p[i] >= 'a' && p[i] <= 'z') p[i] = static_cast<uchar>(p[i] - ('a' - 'A'));
            if (!upper && p[i] >= 'A' && p[i] <= 'Z') p[i] = static_cast<uchar>(p[i] + ('a' - 'A'));
        }
        i += len;
    }
}

size_t countChars(Range r) {
    size_t count = 0;
    for (size_t i = 0; i < r.n; i += charLen(r, i)) ++count;
    return count;
}

// The byte prefix of a range, at most `count` bytes.
Range prefix(Range r, size_t count) { return {r.p, r.n < count ? r.n : count}; }

const uchar* u(const char* s) { return reinterpret_cast<const uchar*>(s); }
// Drops const because the C-style functions return writable pointers into the caller's text; a
// null result stays null.
char* c(const uchar* s) { return reinterpret_cast<char*>(const_cast<uchar*>(s)); }

}  // namespace

int _ismbblead(unsigned int c) { return isLead(normalise(c)) ? 1 : 0; }
int _ismbbtrail(unsigned int c) { return isTrail(normalise(c)) ? 1 : 0; }

int _ismbslead(const unsigned char* string, const unsigned char* current) {
    if (!string || !current || current < string || !isLead(*current)) return 0;
    // With an even run before it, the earlier bytes pair up and `current` begins a character. In
    // 0x81 0x81 the second byte has a run of 1 and is a trail. True is reported as -1.
    return leadRunBefore(string, current) % 2 == 0 ? -1 : 0;
}

int _ismbstrail(const unsigned char* string, const unsigned char* current) {
    // The first byte of a text and the terminator cannot be trail bytes.
    if (!string || !current || current <= string || *current == 0) return 0;
    return leadRunBefore(string, current) % 2 == 1 ? -1 : 0;
}

int _ismbcdigit(unsigned int c) {
    c = normalise(c);
    // 0x824F to 0x8258 are the ten full-width digits.
    return ((c >= '0' && c <= '9') || (c >= 0x824F && c <= 0x8258)) ? 1 : 0;
}

// Looks at the first byte alone, so a lead byte right before the terminator also gives 2, where
// _mbsinc advances by 1.
size_t _mbclen(const unsigned char* c) { return isLead(*c) ? 2 : 1; }

unsigned char* _mbsinc(const unsigned char* current) {
    // The zero test keeps a lead byte at the end of the text from carrying the pointer over the
    // terminator.
    if (isLead(current[0]) && current[1] != 0) return const_cast<uchar*>(current + 2);
    return const_cast<uchar*>(current + 1);
}

unsigned char* _mbsninc(const unsigned char* string, size_t count) {
    if (!string) return nullptr;
    while (count-- > 0 && *string) string = _mbsinc(string);
    return const_cast<uchar*>(string);
}

unsigned char* _mbsdec(const unsigned char* start, const unsigned char* current) {
    if (!start || !current || current <= start) return nullptr;
    const uchar* prev = current - 1;
    // An odd run of lead bytes means `prev` is a trail byte. For 0x81 0x41 with `current` at
    // offset 2, `prev` is 1, the run is 1, and the result is offset 0.
    if (leadRunBefore(start, prev) % 2 == 1) --prev;
    return const_cast<uchar*>(prev);
}

unsigned int _mbsnextc(const unsigned char* string) {
    // Measures at most two bytes and reads the second only when the first is not zero.
    Range r{string, string[0] == 0 ? 0u : (string[1] == 0 ? 1u : 2u)};
    if (r.n == 0) return 0;
    return charValue(r, 0, charLen(r, 0));
}

size_t _mbslen(const unsigned char* string) { return countChars(range(string)); }

unsigned char* _mbschr(const unsigned char* string, unsigned int ch) {
    Range r = range(string);
    // Looking for zero gives the terminator, as strchr does; the range itself does not include it.
    if (normalise(ch) == 0) return const_cast<uchar*>(string + r.n);
    size_t i = find(r, ch, 0);
    return i == std::string::npos ? nullptr : const_cast<uchar*>(string + i);
}

unsigned char* _mbsrchr(const unsigned char* string, unsigned int ch) {
    Range r = range(string);
    if (normalise(ch) == 0) return const_cast<uchar*>(string + r.n);
    size_t i = findLast(r, ch);
    return i == std::string::npos ? nullptr : const_cast<uchar*>(string + i);
}

unsigned char* _mbsstr(const unsigned char* string, const unsigned char* sub) {
    size_t i = findStr(range(string), range(sub), 0);
    return i == std::string::npos ? nullptr : const_cast<uchar*>(string + i);
}

int _mbscmp(const unsigned char* s1, const unsigned char* s2) {
    // SIZE_MAX stands for no limit on characters.
    return compare(range(s1), range(s2), SIZE_MAX, false);
}
int _mbsicmp(const unsigned char* s1, const unsigned char* s2) {
    return compare(range(s1), range(s2), SIZE_MAX, true);
}
int _mbsnicmp(const unsigned char* s1, const unsigned char* s2, size_t count) {
    // Here `count` is in characters, while the _mbsnb functions below count bytes.
    return compare(range(s1), range(s2), count, true);
}
int _mbsnbcmp(const unsigned char* s1, const unsigned char* s2, size_t count) {
    // The cut may split a character, whose lead byte then compares as a single byte: with a count
    // of 1, 0x81 0x41 equals 0x81 0x42. Both texts must be terminated, because their full length
    // is taken before the cut.
    return compare(prefix(range(s1), count), prefix(range(s2), count), SIZE_MAX, false);
}
int _mbsnbicmp(const unsigned char* s1, const unsigned char* s2, size_t count) {
    return compare(prefix(range(s1), count), prefix(range(s2), count), SIZE_MAX, true);
}

unsigned char* _mbsupr(unsigned char* string) {
    if (string) changeCase(string, range(string).n, true);
    return string;
}
unsigned char* _mbslwr(unsigned char* string) {
    if (string) changeCase(string, range(string).n, false);
    return string;
}

// Copies one character without a terminator; `dest` needs room for two bytes.
void _mbccpy(unsigned char* dest, const unsigned char* src) {
    dest[0] = src[0];
    if (isLead(src[0]) && src[1] != 0) dest[1] = src[1];
}

unsigned char* _mbsnbcpy(unsigned char* dest, const unsigned char* src, size_t count) {
    size_t i = 0;
    while (i < count && src[i] != 0) {
        if (isLead(src[i]) && src[i + 1] != 0) {
            if (i + 2 > count) break;  // half a character would not fit
            dest[i] = src[i];
            dest[i + 1] = src[i + 1];
            i += 2;
        } else {
            dest[i] = src[i];
            ++i;
        }
    }
    // The rest is filled with zeros, including a byte left free by a character that did not fit.
    // When the copy fills `count` exactly, no terminator is written.
    if (i < count) std::memset(dest + i, 0, count - i);
    return dest;
}

int _ismbslead(const char* string, const char* current) { return _ismbslead(u(string), u(current)); }
int _ismbstrail(const char* string, const char* current) { return _ismbstrail(u(string), u(current)); }
size_t _mbclen(const char* ch) { return _mbclen(u(ch)); }
char* _mbsinc(const char* current) { return c(_mbsinc(u(current))); }
char* _mbsninc(const char* string, size_t count) { return c(_mbsninc(u(string), count)); }
char* _mbsdec(const char* start, const char* current) { return c(_mbsdec(u(start), u(current))); }
unsigned int _mbsnextc(const char* string) { return _mbsnextc(u(string)); }
size_t _mbslen(const char* string) { return _mbslen(u(string)); }
char* _mbschr(const char* string, unsigned int ch) { return c(_mbschr(u(string), ch)); }
char* _mbsrchr(const char* string, unsigned int ch) { return c(_mbsrchr(u(string), ch)); }
char* _mbsstr(const char* string, const char* sub) { return c(_mbsstr(u(string), u(sub))); }
int _mbscmp(const char* s1, const char* s2) { return _mbscmp(u(s1), u(s2)); }
int _mbsicmp(const char* s1, const char* s2) { return _mbsicmp(u(s1), u(s2)); }
int _mbsnicmp(const char* s1, const char* s2, size_t count) { return _mbsnicmp(u(s1), u(s2), count); }
int _mbsnbcmp(const char* s1, const char* s2, size_t count) { return _mbsnbcmp(u(s1), u(s2), count); }
int _mbsnbicmp(const char* s1, const char* s2, size_t count) { return _mbsnbicmp(u(s1), u(s2), count); }
char* _mbsupr(char* string) { return c(_mbsupr(reinterpret_cast<uchar*>(string))); }
char* _mbslwr(char* string) { return c(_mbslwr(reinterpret_cast<uchar*>(string))); }
void _mbccpy(char* dest, const char* src) { _mbccpy(reinterpret_cast<uchar*>(dest), u(src)); }
char* _mbsnbcpy(char* dest, const char* src, size_t count) {
    return c(_mbsnbcpy(reinterpret_cast<uchar*>(dest), u(src), count));
}

size_t _mbslen(const std::string& s) { return countChars(range(s)); }
int _mbscmp(const std::string& s1, const std::string& s2) { return rz::mbCompare(s1, s2); }
int _mbsicmp(const std::string& s1, const std::string& s2) { return rz::mbCompareNoCase(s1, s2); }

BOOL IsDBCSLeadByte(BYTE ch) { return isLead(ch) ? TRUE : FALSE; }

LPSTR CharNext(LPCSTR current) {
    // Stays on the terminator, so a loop cannot run past the end.
    if (*current == 0) return const_cast<LPSTR>(current);
    return _mbsinc(current);
}

LPSTR CharPrev(LPCSTR start, LPCSTR current) {
    // Gives `start` where _mbsdec would give null.
    if (current <= start) return const_cast<LPSTR>(start);
    return _mbsdec(start, current);
}

namespace rz {

size_t mbCharLen(const std::string& s, size_t pos) { return charLen(range(s), pos); }

std::string mbUpper(std::string s) {
    // The parameter is a copy, so the caller's text is unchanged.
    changeCase(reinterpret_cast<uchar*>(&s[0]), s.size(), true);
    return s;
}

std::string mbLower(std::string s) {
    changeCase(reinterpret_cast<uchar*>(&s[0]), s.size(), false);
    return s;
}

bool mbEqualsNoCase(const std::string& a, const std::string& b) {
    // Folding case keeps the byte length, so texts of different sizes cannot be equal.
    if (a.size() != b.size()) return false;
    // most texts compared are equal byte for byte
    if (a == b) return true;
    return compare(range(a), range(b), SIZE_MAX, true) == 0;
}

int mbCompare(const std::string& a, const std::string& b) { return compare(range(a), range(b), SIZE_MAX, false); }
int mbCompareNoCase(const std::string& a, const std::string& b) {
    return compare(range(a), range(b), SIZE_MAX, true);
}

size_t mbFind(const std::string& s, unsigned int ch, size_t from) { return find(range(s), ch, from); }
// `from` and the result are byte offsets; npos means not found.
size_t mbFind(const std::string& s, const std::string& sub, size_t from) {
    return findStr(range(s), range(sub), from);
}
size_t mbReverseFind(const std::string& s, unsigned int ch) { return findLast(range(s), ch); }

}  // namespace rz
