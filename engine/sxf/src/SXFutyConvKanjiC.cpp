#include <moldo/SXFutyConvKanjiC.h>

#include <win32/text.h>

#include <cstdint>
#include <cstring>
#include <vector>

// The exchange file's \X2\ ... \X0\ directives and doubled backslashes are read byte by byte
// as the format writes them. lint-separators: token reader

namespace {

const uint16_t kIdeographicSpace = 0x3000;

bool coveredLead(unsigned int lead) {
    return (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xEE) || (lead >= 0xFA && lead <= 0xFC);
}

bool coveredCode(unsigned int code) {
    const unsigned int lead = code >> 8;
    const unsigned int trail = code & 0xFF;
    if (trail < 0x40 || trail > 0xFC) return false;
    if (lead >= 0xFA) return code >= 0xFA40 && code <= 0xFC4B;
    return coveredLead(lead);
}

// The code-to-character table (index: a single byte, or lead << 8 | trail) and the reverse map
// (character to code; 0 where nothing maps to the character, U+0000 included so that no NUL
// ever enters a converted text).
class KanjiTable {
public:
    KanjiTable() : m_toUcs(0x10000, 0), m_has(0x10000, false), m_fromUcs(0x10000, 0) {
        for (unsigned int b = 0; b < 0x80; ++b) set(b, static_cast<uint16_t>(b));
        set(0xA0, 0x0020);
        for (unsigned int b = 0xA1; b <= 0xDF; ++b) set(b, decode(std::string(1, static_cast<char>(b)), 0));
        for (unsigned int code = 0x8100; code <= 0xFCFF; ++code) {
            if (!coveredCode(code)) continue;
            const std::string bytes{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
            set(code, (code & 0xFF) == 0x7F ? kIdeographicSpace : decode(bytes, kIdeographicSpace));
        }
        // The reverse search order: rows 0x81-0x98, 0x99-0x9F, 0xE0-0xEE (all ascending, so one
        // pass over 0x8140-0xEEFC), the IBM extensions, ASCII, then 0xA0-0xDF.
        for (unsigned int code = 0x8140; code <= 0xEEFC; ++code) reverse(code);
        for (unsigned int code = 0xFA40; code <= 0xFC4B; ++code) reverse(code);
        for (unsigned int b = 0x01; b < 0x80; ++b) reverse(b);
        for (unsigned int b = 0xA0; b <= 0xDF; ++b) reverse(b);
    }

    bool lookup(unsigned int code, uint16_t& ucs) const {
        if (!m_has[code]) return false;
        ucs = m_toUcs[code];
        return true;
    }
    uint16_t codeOf(uint16_t ucs) const { return m_fromUcs[ucs]; }

private:
    static uint16_t decode(const std::string& bytes, uint16_t none) {
        std::u16string out;
        if (!rz::cp932ToUtf16(bytes, out) || out.size() != 1) return none;
        return static_cast<uint16_t>(out[0]);
    }
    void set(unsigned int code, uint16_t ucs) {
        m_toUcs[code] = ucs;
        m_has[code] = true;
    }
    void reverse(unsigned int code) {
        if (!m_has[code]) return;
        uint16_t& slot = m_fromUcs[m_toUcs[code]];
        if (slot == 0 && m_toUcs[code] != 0) slot = static_cast<uint16_t>(code);
    }

    std::vector<uint16_t> m_toUcs;
    std::vector<bool> m_has;
    std::vector<uint16_t> m_fromUcs;
};

const KanjiTable& table() {
    static const KanjiTable instance;
    return instance;
}

const char kHex[] = "0123456789ABCDEF";

void appendGroup(std::string& out, uint16_t value) {
    const char group[4] = {kHex[value >> 12], kHex[(value >> 8) & 0xF], kHex[(value >> 4) & 0xF], kHex[value & 0xF]};
    out.append(group, 4);
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A pair read as strtol reads "0x" and the pair: the value of its hexadecimal beginning.
unsigned int hexPair(const char* pair) {
    const int first = hexDigit(pair[0]);
    if (first < 0) return 0;
    const int second = hexDigit(pair[1]);
    return second < 0 ? static_cast<unsigned int>(first) : static_cast<unsigned int>(first * 16 + second);
}

bool directiveAt(const std::string& text, size_t pos, char digit) {
    return pos + 4 <= text.size() && text[pos] == '\\' && (text[pos + 1] == 'X' || text[pos + 1] == 'x') &&
           text[pos + 2] == digit && text[pos + 3] == '\\';
}

void fromJis(const std::string& in, std::string& out) {
    const KanjiTable& codes = table();
    bool escaped = false;
    const size_t n = in.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = static_cast<unsigned char>(in[i]);
        if (c < 0x80) {
            if (escaped) {
                out += "\\X0\\";
                escaped = false;
            }
            if (c == '\'') {
                out += "''";
            } else if (c == '\\') {
                out += "\\\\";
            } else {
                out += static_cast<char>(c);
            }
            ++i;
            continue;
        }
        unsigned int code = c;
        size_t width = 1;
        if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) {
            const unsigned char trail = i + 1 < n ? static_cast<unsigned char>(in[i + 1]) : 0;
            if (trail < 0x40 || trail > 0xFC) {
                ++i;  // a lead byte without its trail byte: dropped, the next byte stands alone
                continue;
            }
            code = (static_cast<unsigned int>(c) << 8) | trail;
            width = 2;
        }
        uint16_t ucs = 0;
        if (codes.lookup(code, ucs)) {
            if (!escaped) {
                out += "\\X2\\";
                escaped = true;
            }
            appendGroup(out, ucs);
        }
        i += width;
    }
    if (escaped) out += "\\X0\\";
}

int toJis(const std::string& in, std::string& out) {
    const KanjiTable& codes = table();
    int result = 0;
    bool escaped = false;
    const size_t n = in.size();
    size_t pos = 0;
    bool plainNext = false;
    while (pos < n) {
        if (!plainNext && directiveAt(in, pos, '2')) {
            escaped = true;
            pos += 4;
        } else if (!plainNext && directiveAt(in, pos, '0')) {
            escaped = false;
            pos += 4;
            plainNext = true;
            continue;
        } else if (!escaped || plainNext) {
            plainNext = false;
            const char c = in[pos];
            out += c;
            if (c == '\'' || (c == '\\' && pos + 1 < n && in[pos + 1] == '\\')) {
                pos += 2;
            } else {
                ++pos;
            }
            continue;
        }
        if (pos + 4 > n) break;  // a group cut by the end of the text
        const uint16_t ucs = static_cast<uint16_t>((hexPair(&in[pos]) << 8) | hexPair(&in[pos + 2]));
        pos += 4;
        const uint16_t code = codes.codeOf(ucs);
        if (code == 0) {
            result = 1;
            continue;
        }
        if (code > 0xFF) out += static_cast<char>(code >> 8);
        out += static_cast<char>(code & 0xFF);
        result = 0;
    }
    return result;
}

}  // namespace

SXFutyConvKanjiC::~SXFutyConvKanjiC() {}

int SXFutyConvKanjiC::ConvKanji(const char* mode, const std::string& input, std::string& destination) {
    if (mode == nullptr) return -1;
    if (std::strncmp(mode, "FromJIS", 7) == 0) {
        destination.clear();
        destination.reserve(input.size() + 8);
        fromJis(input, destination);
        return 0;
    }
    if (std::strncmp(mode, "ToJIS", 5) == 0) {
        destination.clear();
        destination.reserve(input.size());
        return toJis(input, destination);
    }
    return -1;
}

int SXFutyConvKanjiC::AddTable(int* out) {
    const KanjiTable& codes = table();
    int i = 0;
    for (unsigned int lead = 0x99; lead <= 0x9F; ++lead) {
        for (unsigned int trail = 0x40; trail <= 0xFF; ++trail) {
            const unsigned int code = (lead << 8) | trail;
            if (code > 0x9FFC) break;
            uint16_t ucs = kIdeographicSpace;
            codes.lookup(code, ucs);
            out[i++] = ucs;
        }
    }
    out[i] = 0;
    return 0;
}
