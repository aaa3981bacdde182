#include "DrawingLines.h"

#include <cstring>

namespace moldo_sxf {

namespace {
const size_t kBlock = 1u << 20;
}

bool DrawingLines::open(const std::string& path) {
    m_size = 0;
    m_pos = 0;
    m_eof = false;
    m_failed = false;
    return m_file.open(path) == 0;
}

bool DrawingLines::fill() {
    if (m_pos > 0) {
        std::memmove(m_buffer.get(), m_buffer.get() + m_pos, m_size - m_pos);
        m_size -= m_pos;
        m_pos = 0;
    }
    if (m_capacity - m_size < kBlock) {
        const size_t capacity = m_size + 2 * kBlock;
        std::unique_ptr<char[]> grown(new char[capacity]);
        if (m_size > 0) std::memcpy(grown.get(), m_buffer.get(), m_size);
        m_buffer = std::move(grown);
        m_capacity = capacity;
    }
    size_t got = 0;
    if (m_file.read(m_buffer.get() + m_size, kBlock, got) != 0) {
        m_failed = true;
        return false;
    }
    m_size += got;
    if (got == 0) m_eof = true;
    return got > 0;
}

bool DrawingLines::next(std::string_view& line, std::string_view& ending) {
    if (m_failed) return false;
    size_t searched = m_pos;
    for (;;) {
        const char* base = m_buffer.get();
        const void* found = searched < m_size ? std::memchr(base + searched, '\n', m_size - searched) : nullptr;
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
        if (m_size - m_pos > kLongestLine) break;
        if (m_eof) {
            if (m_pos >= m_size) return false;
            size_t contentEnd = m_size;
            if (base[contentEnd - 1] == '\r') --contentEnd;  // a lone CR at the very end stays an ending
            line = std::string_view(base + m_pos, contentEnd - m_pos);
            ending = std::string_view(base + contentEnd, m_size - contentEnd);
            m_pos = m_size;
            return true;
        }
        // fill() moves the unread part to the front: the search goes on where it stopped
        searched = m_size - m_pos;
        if (!fill() && m_failed) return false;
    }
    m_failed = true;
    return false;
}

bool DrawingLines::holdsLongLine(size_t from, size_t to) const {
    const char* base = m_buffer.get();
    for (size_t start = from; start < to;) {
        const void* found = std::memchr(base + start, '\n', to - start);
        const size_t end = found ? static_cast<size_t>(static_cast<const char*>(found) - base) : to;
        if (end - start > kLongestLine) return true;
        start = end + 1;
    }
    return false;
}

bool DrawingLines::nextPiece(std::string_view needle, std::string_view& text, std::string_view& ending,
                             bool& marked) {
    marked = false;
    if (m_failed) return false;
    // the complete lines in memory, up to the last line end
    const char* base = m_buffer.get();
    size_t last = m_size;
    while (last > m_pos && base[last - 1] != '\n') --last;
    if (last == m_pos) {
        // no whole line in memory: one line as `next` reads it
        if (!next(text, ending)) return false;
        marked = text.find(needle) != std::string_view::npos;
        if (!marked) {
            text = std::string_view(text.data(), text.size() + ending.size());  // the end follows the line
            ending = std::string_view();
        }
        return true;
    }
    if (last - m_pos > kLongestLine && holdsLongLine(m_pos, last)) {
        m_failed = true;
        return false;
    }
    const std::string_view lines(base + m_pos, last - m_pos);
    const size_t hit = lines.find(needle);
    if (hit == std::string_view::npos) {
        text = lines;
        ending = std::string_view();
        m_pos = last;
        return true;
    }
    const size_t lineStart = lines.rfind('\n', hit);
    if (lineStart != std::string_view::npos) {
        text = lines.substr(0, lineStart + 1);
        ending = std::string_view();
        m_pos += lineStart + 1;
        return true;
    }
    marked = true;
    return next(text, ending);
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
