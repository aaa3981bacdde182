#include "LogText.h"

#include <win32/path.h>

#include <cstdio>

namespace garnox {

namespace {

// The bytes of the character at `at`: two for a lead byte with its trail byte (never a control
// character), one otherwise.
size_t characterWidth(const std::string& text, size_t at) {
    if (!rz::isLeadByte(static_cast<unsigned char>(text[at])) || at + 1 >= text.size()) return 1;
    const unsigned char trail = static_cast<unsigned char>(text[at + 1]);
    return (trail >= 0x40 && trail <= 0x7E) || (trail >= 0x80 && trail <= 0xFC) ? 2 : 1;
}

}  // namespace

bool LogLine::fits(const char* piece, size_t size, const std::string& text, size_t at) {
    if (m_leftOut == 0 && size <= m_limit - m_line.size()) {
        m_line.append(piece, size);
        return true;
    }
    m_leftOut += text.size() - at;
    return false;
}

void LogLine::add(const std::string& text) {
    for (size_t at = 0; at < text.size();) {
        const size_t width = characterWidth(text, at);
        if (!fits(text.data() + at, width, text, at)) return;
        at += width;
    }
}

void LogLine::addEscaped(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    for (size_t at = 0; at < text.size();) {
        const unsigned char byte = static_cast<unsigned char>(text[at]);
        char escape[4] = {'\\', 0, 0, 0};
        size_t width = 1;
        const char* piece = text.data() + at;
        size_t size = 1;
        if (byte == '\r' || byte == '\n') {
            escape[1] = byte == '\r' ? 'r' : 'n';
            piece = escape;
            size = 2;
        } else if ((byte < 0x20 && byte != '\t') || byte == 0x7F) {
            escape[1] = 'x';
            escape[2] = kHex[byte >> 4];
            escape[3] = kHex[byte & 0x0F];
            piece = escape;
            size = 4;
        } else {
            width = size = characterWidth(text, at);
        }
        if (!fits(piece, size, text, at)) return;
        at += width;
    }
}

std::string LogLine::take() {
    if (m_leftOut > 0) {
        char count[64];
        std::snprintf(count, sizeof count, "…(以下%zuバイト省略)", m_leftOut);
        m_line += count;
        m_leftOut = 0;
    }
    return std::move(m_line);
}

}  // namespace garnox
