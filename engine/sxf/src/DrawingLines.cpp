#include "DrawingLines.h"

#include <cstring>

namespace moldo_sxf {

namespace {
const size_t kBlock = 1u << 20;
}

bool DrawingLines::open(const std::string& path) {
    m_buffer.clear();
    m_pos = 0;
    m_eof = false;
    m_failed = false;
    return m_file.open(path) == 0;
}

bool DrawingLines::fill() {
    if (m_pos > 0) {
        m_buffer.erase(0, m_pos);
        m_pos = 0;
    }
    const size_t old = m_buffer.size();
    m_buffer.resize(old + kBlock);
    size_t got = 0;
    if (m_file.read(&m_buffer[old], kBlock, got) != 0) {
        m_buffer.resize(old);
        m_failed = true;
        return false;
    }
    m_buffer.resize(old + got);
    if (got == 0) m_eof = true;
    return got > 0;
}

bool DrawingLines::next(std::string_view& line, std::string_view& ending) {
    if (m_failed) return false;
    size_t searched = m_pos;
    for (;;) {
        const char* base = m_buffer.data();
        const void* found = std::memchr(base + searched, '\n', m_buffer.size() - searched);
        if (found != nullptr) {
            const size_t end = static_cast<size_t>(static_cast<const char*>(found) - base);
            if (end - m_pos > kLongestLine) break;
            size_t contentEnd = end;
            if (contentEnd > m_pos && base[contentEnd - 1] == '\r') --contentEnd;
            line = std::string_view(base + m_pos, contentEnd - m_pos);
            ending = std::string_view(base + contentEnd, end + 1 - contentEnd);
            m_pos = end + 1;
            return true;
        }
        if (m_buffer.size() - m_pos > kLongestLine) break;
        if (m_eof) {
            if (m_pos >= m_buffer.size()) return false;
            size_t contentEnd = m_buffer.size();
            if (base[contentEnd - 1] == '\r') --contentEnd;  // a lone CR at the very end stays an ending
            line = std::string_view(base + m_pos, contentEnd - m_pos);
            ending = std::string_view(base + contentEnd, m_buffer.size() - contentEnd);
            m_pos = m_buffer.size();
            return true;
        }
        searched = m_buffer.size() - m_pos;
        if (!fill() && m_failed) return false;
        // fill() moved the unread part to the front
        searched = searched > m_buffer.size() ? m_buffer.size() : searched;
    }
    m_failed = true;
    return false;
}

bool DrawingCopy::create(const std::string& path) {
    m_buffer.clear();
    m_buffer.reserve(kBlock * 2);
    return m_file.create(path);
}

void DrawingCopy::write(std::string_view text) {
    m_buffer.append(text.data(), text.size());
    if (m_buffer.size() >= kBlock) {
        m_file.write(m_buffer.data(), m_buffer.size());
        m_buffer.clear();
    }
}

bool DrawingCopy::close() {
    if (!m_buffer.empty()) m_file.write(m_buffer.data(), m_buffer.size());
    m_buffer.clear();
    return m_file.close();
}

}  // namespace moldo_sxf
