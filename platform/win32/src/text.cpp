#include <win32/text.h>

#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <mutex>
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

}  // namespace

namespace rz {

bool cp932ToUtf8(const std::string& in, std::string& out) {
    return Lease(0)->run(in.data(), in.size(), out, false, "", 1);
}
bool utf8ToCp932(const std::string& in, std::string& out) {
    return Lease(1)->run(in.data(), in.size(), out, false, "", 1);
}
bool cp932ToUtf16(const std::string& in, std::u16string& out) {
    std::string b;
    bool ok = Lease(2)->run(in.data(), in.size(), b, false, "", 1);
    out = ok ? bytesToU16(b) : std::u16string();
    return ok;
}
bool utf16ToCp932(const std::u16string& in, std::string& out) {
    std::string b = u16ToBytes(in);
    return Lease(3)->run(b.data(), b.size(), out, false, "", 2);
}
bool utf8ToUtf16(const std::string& in, std::u16string& out) {
    std::string b;
    bool ok = Lease(4)->run(in.data(), in.size(), b, false, "", 1);
    out = ok ? bytesToU16(b) : std::u16string();
    return ok;
}
bool utf16ToUtf8(const std::u16string& in, std::string& out) {
    std::string b = u16ToBytes(in);
    return Lease(5)->run(b.data(), b.size(), out, false, "", 2);
}

std::string toUtf8(const std::string& cp932) {
    std::string out;
    Lease(0)->run(cp932.data(), cp932.size(), out, true, "?", 1);
    return out;
}
std::string fromUtf8(const std::string& utf8) {
    std::string out;
    Lease(1)->run(utf8.data(), utf8.size(), out, true, "?", 0);
    return out;
}
std::u16string toUtf16(const std::string& cp932) {
    std::string b;
    Lease(2)->run(cp932.data(), cp932.size(), b, true, kReplacementU16, 1);
    return bytesToU16(b);
}
std::string fromUtf16(const std::u16string& utf16) {
    std::string b = u16ToBytes(utf16), out;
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
