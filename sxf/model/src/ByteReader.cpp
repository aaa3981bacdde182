#include "ByteReader.h"

#include <cstring>

namespace sxf {

bool ByteReader::open(const std::string& path) {
    pos_ = len_ = 0;
    eof_ = file_.open(path) != 0;
    if (!eof_) buffer_.resize(kBufferSize);
    return !eof_;
}

bool ByteReader::lookingAt(const char* text, size_t size) {
    if (available() < size && !fill(size)) return false;
    return std::memcmp(buffer_.data() + pos_, text, size) == 0;
}

bool ByteReader::fill(size_t need) {
    if (len_ - pos_ >= need) return true;
    if (eof_ || need > buffer_.size()) return false;
    if (pos_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + pos_, len_ - pos_);
        len_ -= pos_;
        pos_ = 0;
    }
    while (len_ < need && !eof_) {
        size_t got = 0;
        if (file_.read(buffer_.data() + len_, buffer_.size() - len_, got) != 0 || got == 0) eof_ = true;
        len_ += got;
    }
    return len_ - pos_ >= need;
}

}  // namespace sxf
