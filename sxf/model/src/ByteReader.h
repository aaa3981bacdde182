// Buffered reading of a file from its start to its end, with a short look ahead. The file is
// never held whole: a drawing of any size reads through one fixed buffer.
#pragma once

#include <win32/filereader.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace sxf {

class ByteReader {
public:
    ByteReader() = default;
    ByteReader(const ByteReader&) = delete;
    ByteReader& operator=(const ByteReader&) = delete;

    // Program path (CP932); false when the file cannot be opened for reading. A read that fails
    // later ends the file there.
    bool open(const std::string& path);

    // The next byte, or -1 at the end of the file.
    int get() {
        if (pos_ == len_ && !fill(1)) return -1;
        return static_cast<unsigned char>(buffer_[pos_++]);
    }
    // The byte `ahead` places on (0: the next one), or -1 past the end. Looking further than the
    // buffer holds answers -1.
    int peek(size_t ahead = 0) {
        if (len_ - pos_ <= ahead && !fill(ahead + 1)) return -1;
        return static_cast<unsigned char>(buffer_[pos_ + ahead]);
    }
    void skip(size_t count) {
        while (count > 0 && (pos_ < len_ || fill(1))) {
            size_t n = std::min(count, len_ - pos_);
            pos_ += n;
            count -= n;
        }
    }
    // Whether the next bytes are exactly `text`.
    bool lookingAt(const char* text, size_t size);

    // The bytes still in the buffer, for scans that run over many bytes at once.
    const char* data() const { return buffer_.data() + pos_; }
    size_t available() const { return len_ - pos_; }
    // Makes at least one byte available; false at the end of the file.
    bool more() { return pos_ < len_ || fill(1); }

    static constexpr size_t kBufferSize = 1u << 20;

private:
    // Makes `need` bytes available from the current position when the file still has them.
    bool fill(size_t need);

    rz::FileReader file_;
    std::vector<char> buffer_;
    size_t pos_ = 0;
    size_t len_ = 0;
    bool eof_ = false;
};

}  // namespace sxf
