#include <win32/text.h>
#include <win32/htmltext.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iconv.h>
#include <mutex>
#include <type_traits>
#include <vector>

namespace {

// One converter per direction and thread; iconv descriptors are not thread-safe.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts `len` bytes; on an invalid sequence either fails or, when lossy, writes
    // `replacement` and skips one input unit of `unit` bytes (0: one UTF-8 sequence).
    bool run(const char* in, size_t len, std::string& out, bool lossy, const std::string& replacement,
             size_t unit) {
        out.clear();
        if (cd_ == reinterpret_cast<iconv_t>(-1)) return false;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in);
        size_t left = len;
        char buf[4096];
        while (left > 0) {
            char* dst = buf;
            size_t room = sizeof(buf);
            size_t r = iconv(cd_, &src, &left, &dst, &room);
            out.append(buf, static_cast<size_t>(dst - buf));
            if (r == static_cast<size_t>(-1)) {
                if (errno == E2BIG) continue;
                if (!lossy) {
                    out.clear();
                    return false;
                }
                out += replacement;
                size_t want = unit;
                if (unit == 0) {  // UTF-8 source: skip the whole sequence
                    unsigned char c = static_cast<unsigned char>(*src);
                    want = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
                }
                size_t skip = left < want ? left : want;
                src += skip;
                left -= skip;
                iconv(cd_, nullptr, nullptr, nullptr, nullptr);
            }
        }
        char* dst = buf;
        size_t room = sizeof(buf);
        iconv(cd_, nullptr, nullptr, &dst, &room);
        out.append(buf, static_cast<size_t>(dst - buf));
        return true;
    }

    // Converts the bytes of one character on their own into `out`: the bytes made, or -1 with
    // `error` set to iconv's reason (EINVAL: the input ends inside a character).
    long one(const char* in, size_t len, char* out, size_t room, int& error) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            error = EBADF;
            return -1;
        }
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in);
        char* dst = out;
        size_t left = len;
        if (iconv(cd_, &src, &left, &dst, &room) == static_cast<size_t>(-1)) {
            error = errno;
            return -1;
        }
        if (left != 0) {
            error = EINVAL;
            return -1;
        }
        return dst - out;
    }

private:
    iconv_t cd_;
};

// iconv descriptors are not thread-safe, so each call borrows one from a pool. The pools are
// never destroyed: conversions still run while libraries unload at process exit.
class Lease {
public:
    explicit Lease(int which);
    ~Lease();
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    Converter& operator*() { return *conv_; }
    Converter* operator->() { return conv_; }

private:
    int which_;
    Converter* conv_;
};

struct Pools {
    std::mutex mutex;
    std::vector<Converter*> free[6];
};

Pools& pools() {
    static Pools* p = new Pools;
    return *p;
}

const char* const kNames[6][2] = {{"UTF-8", "CP932"},    {"CP932", "UTF-8"},    {"UTF-16LE", "CP932"},
                                  {"CP932", "UTF-16LE"}, {"UTF-16LE", "UTF-8"}, {"UTF-8", "UTF-16LE"}};

Lease::Lease(int which) : which_(which), conv_(nullptr) {
    Pools& p = pools();
    {
        std::lock_guard<std::mutex> lock(p.mutex);
        if (!p.free[which].empty()) {
            conv_ = p.free[which].back();
            p.free[which].pop_back();
        }
    }
    if (!conv_) conv_ = new Converter(kNames[which][0], kNames[which][1]);
}

Lease::~Lease() {
    Pools& p = pools();
    std::lock_guard<std::mutex> lock(p.mutex);
    p.free[which_].push_back(conv_);
}

std::u16string bytesToU16(const std::string& b) {
    std::u16string s(b.size() / 2, u'\0');
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<char16_t>(static_cast<unsigned char>(b[2 * i]) |
                                     (static_cast<unsigned char>(b[2 * i + 1]) << 8));
    return s;
}

std::string u16ToBytes(const std::u16string& s) {
    std::string b(s.size() * 2, '\0');
    for (size_t i = 0; i < s.size(); ++i) {
        b[2 * i] = static_cast<char>(s[i] & 0xFF);
        b[2 * i + 1] = static_cast<char>(s[i] >> 8);
    }
    return b;
}

const std::string kReplacementU16("\xFD\xFF", 2);

// CP932 <-> UTF-16 by table. Each entry is filled from iconv the first time its character is
// met, so whole texts convert in one pass, without a call per piece, to exactly what iconv makes.
class Cp932Table {
public:
    static Cp932Table& instance() {
        static Cp932Table* table = new Cp932Table;  // conversions still run while libraries unload
        return *table;
    }

    Cp932Table() {
        // ASCII runs skip the table when iconv maps every ASCII character to itself both ways
        ascii_ = true;
        for (char16_t c = 0; c < 0x80; ++c)
            ascii_ = ascii_ && entry(decode_[c], c, 1) == (kValid | c) && entry(encode_[c], c, 0) == (kValid | c);
    }

    enum class Result { Done, Invalid, Unsure };

    // Whether every unit of the text is ASCII that maps to itself: most names, numbers and
    // paths, converted unit by unit without the table.
    template <class Unit>
    bool plainAscii(const Unit* in, size_t n) const {
        if (!ascii_) return false;
        for (size_t i = 0; i < n; ++i)
            if (static_cast<uint32_t>(static_cast<std::make_unsigned_t<Unit>>(in[i])) >= 0x80) return false;
        return true;
    }

    // Appends the UTF-16 form of `in` to `out`. Invalid: `out` is as it was (lossy: never).
    // Unsure: a character that the table cannot hold; `out` is as it was.
    Result decode(const char* in, size_t n, std::u16string& out, bool lossy) {
        const size_t start = out.size();
        out.resize(start + n);  // never more units than bytes
        size_t made = 0;
        for (size_t i = 0; i < n;) {
            size_t used = 0, part = 0;
            const Result r = decodePart(in + i, n - i, &out[start + made], n - made, used, part);
            i += used;
            made += part;
            if (r == Result::Done) continue;
            if (r == Result::Unsure || !lossy) {
                out.resize(start);
                return r;
            }
            out[start + made++] = u'\xFFFD';  // and the next byte starts over
            ++i;
        }
        out.resize(start + made);
        return Result::Done;
    }

    // Decodes whole characters from the front of `in` into `out` (room for `room` units) until
    // the room or the input ends: `used` bytes made `made` units. Invalid or Unsure: the
    // character at `in + used` stopped it.
    Result decodePart(const char* in, size_t n, char16_t* out, size_t room, size_t& used, size_t& made) {
        size_t i = 0, o = 0;
        while (i < n && o < room) {
            if (ascii_ && static_cast<unsigned char>(in[i]) < 0x80) {
                const size_t end = asciiRun(in, i, std::min(n, i + (room - o)));
                while (i < end) out[o++] = static_cast<char16_t>(in[i++]);
                continue;
            }
            const unsigned char c = static_cast<unsigned char>(in[i]);
            uint32_t e = entry(decode_[c], c, 1);
            size_t length = 1;
            if (e == kLead && i + 1 < n) {
                const unsigned char t = static_cast<unsigned char>(in[i + 1]);
                const size_t key = static_cast<size_t>(c) << 8 | t;
                e = entry(decode_[key], key, 2);
                length = 2;
            }
            if (!(e & kValid)) {
                used = i;
                made = o;
                return e == kUnsure ? Result::Unsure : Result::Invalid;
            }
            out[o++] = static_cast<char16_t>(e);
            i += length;
        }
        used = i;
        made = o;
        return Result::Done;
    }

    // Appends the CP932 form of `in` to `out`; as decode, with '?' for what CP932 lacks.
    Result encode(const char16_t* in, size_t n, std::string& out, bool lossy) {
        const size_t start = out.size();
        out.resize(start + 2 * n);
        char* o = &out[start];
        for (size_t i = 0; i < n; ++i) {
            // four ASCII units at a time: most of what is written is markup and numbers
            while (ascii_ && i + 4 <= n) {
                uint64_t units;
                std::memcpy(&units, in + i, sizeof(units));
                if (units & 0xFF80FF80FF80FF80ull) break;
                for (int k = 0; k < 4; ++k) *o++ = static_cast<char>(in[i + k]);
                i += 4;
            }
            if (i == n) break;
            const char16_t u = in[i];
            if (ascii_ && u < 0x80) {
                *o++ = static_cast<char>(u);
                continue;
            }
            const uint32_t e = u >= 0xD800 && u <= 0xDFFF ? kInvalid : entry(encode_[u], u, 0);
            if (e & kValid) {
                const uint32_t code = e & 0xFFFF;
                if (code > 0xFF) *o++ = static_cast<char>(code >> 8);
                *o++ = static_cast<char>(code & 0xFF);
                continue;
            }
            if (e == kUnsure || !lossy) {
                out.resize(start);
                return e == kUnsure ? Result::Unsure : Result::Invalid;
            }
            *o++ = '?';
        }
        out.resize(static_cast<size_t>(o - out.data()));
        return Result::Done;
    }

private:
    static constexpr uint32_t kUnknown = 0;
    static constexpr uint32_t kValid = 1u << 16;  // | the UTF-16 unit, or the CP932 code
    static constexpr uint32_t kInvalid = 2u << 16;
    static constexpr uint32_t kLead = 4u << 16;    // a byte that starts a two-byte character
    static constexpr uint32_t kUnsure = 8u << 16;  // iconv makes what the table cannot hold

    // `bytes`: 1 or 2 for a CP932 entry (its bytes are `key`), 0 for a UTF-16 entry.
    uint32_t entry(std::atomic<uint32_t>& slot, size_t key, int bytes) {
        uint32_t e = slot.load(std::memory_order_relaxed);
        if (e == kUnknown) {
            e = bytes == 0 ? probeEncode(static_cast<char16_t>(key)) : probeDecode(key, bytes);
            slot.store(e, std::memory_order_relaxed);
        }
        return e;
    }

    static uint32_t probeDecode(size_t key, int bytes);
    static uint32_t probeEncode(char16_t unit);

    // Where the run of ASCII bytes from `i` ends, eight bytes at a time.
    static size_t asciiRun(const char* in, size_t i, size_t n) {
        uint64_t word;
        while (i + 8 <= n) {
            std::memcpy(&word, in + i, 8);
            if (word & 0x8080808080808080ull) break;
            i += 8;
        }
        while (i < n && static_cast<unsigned char>(in[i]) < 0x80) ++i;
        return i;
    }

    bool ascii_ = false;

    // Decoding: a single byte at its value, a two-byte character at lead * 256 + trail (every
    // lead byte is above 0x80, so the two never meet). Encoding: the UTF-16 unit.
    std::atomic<uint32_t> decode_[0x10000] = {};
    std::atomic<uint32_t> encode_[0x10000] = {};
};

uint32_t Cp932Table::probeDecode(size_t key, int bytes) {
    const char in[2] = {static_cast<char>(bytes == 2 ? key >> 8 : key), static_cast<char>(key & 0xFF)};
    char out[8];
    int error = 0;
    const long made = Lease(2)->one(bytes == 2 ? in : in + 1, static_cast<size_t>(bytes), out, sizeof(out), error);
    if (made < 0) return bytes == 1 && error == EINVAL ? kLead : error == EILSEQ ? kInvalid : kUnsure;
    if (made != 2) return kUnsure;
    return kValid | static_cast<unsigned char>(out[0]) | static_cast<uint32_t>(static_cast<unsigned char>(out[1])) << 8;
}

uint32_t Cp932Table::probeEncode(char16_t unit) {
    const char in[2] = {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
    char out[8];
    int error = 0;
    const long made = Lease(3)->one(in, 2, out, sizeof(out), error);
    if (made < 0) return error == EILSEQ ? kInvalid : kUnsure;
    if (made == 1) return kValid | static_cast<unsigned char>(out[0]);
    // a two-byte code starts with a lead byte, so it never reads as a single byte
    if (made == 2 && static_cast<unsigned char>(out[0]) >= 0x81)
        return kValid | static_cast<uint32_t>(static_cast<unsigned char>(out[0])) << 8 | static_cast<unsigned char>(out[1]);
    return kUnsure;
}

bool isAscii(const char* s, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (static_cast<unsigned char>(s[i]) >= 0x80) return false;
    return true;
}

bool isAscii(const char16_t* s, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (s[i] >= 0x80) return false;
    return true;
}

}  // namespace

namespace rz {

// ASCII stands for itself in CP932, UTF-8 and UTF-16 alike.
bool cp932ToUtf8(const std::string& in, std::string& out) {
    if (isAscii(in.data(), in.size())) {
        out = in;
        return true;
    }
    return Lease(0)->run(in.data(), in.size(), out, false, "", 1);
}
bool utf8ToCp932(const std::string& in, std::string& out) {
    if (isAscii(in.data(), in.size())) {
        out = in;
        return true;
    }
    return Lease(1)->run(in.data(), in.size(), out, false, "", 1);
}
bool appendCp932ToUtf16(const char* in, size_t length, std::u16string& out) {
    switch (Cp932Table::instance().decode(in, length, out, false)) {
    case Cp932Table::Result::Done: return true;
    case Cp932Table::Result::Invalid: return false;
    case Cp932Table::Result::Unsure: break;
    }
    std::string b;
    if (!Lease(2)->run(in, length, b, false, "", 1)) return false;
    out += bytesToU16(b);
    return true;
}
long decodeCp932Part(const char* in, size_t length, char16_t* out, size_t room, size_t& used) {
    size_t made = 0;
    if (Cp932Table::instance().decodePart(in, length, out, room, used, made) != Cp932Table::Result::Done) return -1;
    return static_cast<long>(made);
}
bool appendUtf16ToCp932(const char16_t* in, size_t length, std::string& out) {
    switch (Cp932Table::instance().encode(in, length, out, false)) {
    case Cp932Table::Result::Done: return true;
    case Cp932Table::Result::Invalid: return false;
    case Cp932Table::Result::Unsure: break;
    }
    std::string b = u16ToBytes(std::u16string(in, length)), made;
    if (!Lease(3)->run(b.data(), b.size(), made, false, "", 2)) return false;
    out += made;
    return true;
}
bool cp932ToUtf16(const std::string& in, std::u16string& out) {
    out.clear();
    return appendCp932ToUtf16(in.data(), in.size(), out);
}
bool utf16ToCp932(const std::u16string& in, std::string& out) {
    out.clear();
    return appendUtf16ToCp932(in.data(), in.size(), out);
}
bool utf8ToUtf16(const std::string& in, std::u16string& out) {
    if (isAscii(in.data(), in.size())) {
        out.assign(in.begin(), in.end());
        return true;
    }
    std::string b;
    bool ok = Lease(4)->run(in.data(), in.size(), b, false, "", 1);
    out = ok ? bytesToU16(b) : std::u16string();
    return ok;
}
bool utf16ToUtf8(const std::u16string& in, std::string& out) {
    if (isAscii(in.data(), in.size())) {
        out.assign(in.begin(), in.end());
        return true;
    }
    std::string b = u16ToBytes(in);
    return Lease(5)->run(b.data(), b.size(), out, false, "", 2);
}

std::string toUtf8(const std::string& cp932) {
    if (isAscii(cp932.data(), cp932.size())) return cp932;
    std::string out;
    Lease(0)->run(cp932.data(), cp932.size(), out, true, "?", 1);
    return out;
}
std::string fromUtf8(const std::string& utf8) {
    if (isAscii(utf8.data(), utf8.size())) return utf8;
    std::string out;
    Lease(1)->run(utf8.data(), utf8.size(), out, true, "?", 0);
    return out;
}
std::u16string toUtf16(std::string_view cp932) {
    Cp932Table& table = Cp932Table::instance();
    if (table.plainAscii(cp932.data(), cp932.size())) return std::u16string(cp932.begin(), cp932.end());
    std::u16string out;
    if (table.decode(cp932.data(), cp932.size(), out, true) == Cp932Table::Result::Done) return out;
    std::string b;
    Lease(2)->run(cp932.data(), cp932.size(), b, true, kReplacementU16, 1);
    return bytesToU16(b);
}
std::string fromUtf16(std::u16string_view utf16) {
    Cp932Table& table = Cp932Table::instance();
    if (table.plainAscii(utf16.data(), utf16.size())) return std::string(utf16.begin(), utf16.end());
    std::string out;
    if (table.encode(utf16.data(), utf16.size(), out, true) == Cp932Table::Result::Done) return out;
    std::string b = u16ToBytes(std::u16string(utf16));
    Lease(3)->run(b.data(), b.size(), out, true, "?", 2);
    return out;
}

}  // namespace rz

namespace {

bool narrowIsUtf8(UINT cp) { return cp == CP_UTF8; }
bool narrowKnown(UINT cp) { return cp == CP_ACP || cp == CP_OEMCP || cp == CP_932 || cp == CP_UTF8; }

}  // namespace

int MultiByteToWideChar(UINT codePage, DWORD, LPCSTR src, int srcLen, LPWSTR dst, int dstLen) {
    if (!src || !narrowKnown(codePage) || dstLen < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string in = srcLen < 0 ? std::string(src, std::strlen(src) + 1) : std::string(src, srcLen);
    std::u16string out;
    bool ok = narrowIsUtf8(codePage) ? rz::utf8ToUtf16(in, out) : rz::cp932ToUtf16(in, out);
    if (!ok) {
        SetLastError(ERROR_NO_UNICODE_TRANSLATION);
        return 0;
    }
    if (dstLen == 0) return static_cast<int>(out.size());
    if (static_cast<size_t>(dstLen) < out.size()) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(dst, out.data(), out.size() * sizeof(char16_t));
    return static_cast<int>(out.size());
}

int WideCharToMultiByte(UINT codePage, DWORD, LPCWSTR src, int srcLen, LPSTR dst, int dstLen,
                        LPCSTR defaultChar, BOOL* usedDefault) {
    if (!src || !narrowKnown(codePage) || dstLen < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    size_t n = 0;
    if (srcLen < 0) {
        while (src[n]) ++n;
        ++n;
    } else {
        n = static_cast<size_t>(srcLen);
    }
    std::u16string in(src, n);
    std::string out;
    bool strict = narrowIsUtf8(codePage) ? rz::utf16ToUtf8(in, out) : rz::utf16ToCp932(in, out);
    if (usedDefault) *usedDefault = strict ? FALSE : TRUE;
    if (!strict) {
        if (narrowIsUtf8(codePage)) {
            rz::utf16ToUtf8(in, out);
        } else {
            // Replace unconvertible characters one by one with the default character.
            out.clear();
            std::string piece;
            std::string def = defaultChar ? defaultChar : "?";
            for (size_t i = 0; i < in.size(); ++i) {
                size_t len = (in[i] >= 0xD800 && in[i] < 0xDC00 && i + 1 < in.size()) ? 2 : 1;
                if (rz::utf16ToCp932(in.substr(i, len), piece)) out += piece;
                else out += def;
                i += len - 1;
            }
        }
    }
    if (dstLen == 0) return static_cast<int>(out.size());
    if (static_cast<size_t>(dstLen) < out.size()) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(dst, out.data(), out.size());
    return static_cast<int>(out.size());
}

std::string rz::escapeHtml(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const unsigned char b = static_cast<unsigned char>(c);
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default:
            if (b < 0x20 || b == 0x7F) {
                out += "&#" + std::to_string(unsigned(b)) + ";";
            } else {
                out += c;
            }
        }
    }
    return out;
}
