#include "ByteReader.h"

#include <win32/path.h>

#include <algorithm>
#include <cstring>

namespace sxf {

ByteReader::~ByteReader() {
    if (file_) std::fclose(file_);
}

bool ByteReader::open(const std::string& path) {
    if (file_) std::fclose(file_);
    file_ = std::fopen(rz::osPath(path).c_str(), "rb");
    pos_ = len_ = 0;
    eof_ = file_ == nullptr;
    if (file_) buffer_.resize(kBufferSize);
    return file_ != nullptr;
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
        size_t n = std::fread(buffer_.data() + len_, 1, buffer_.size() - len_, file_);
        if (n == 0) eof_ = true;
        len_ += n;
    }
    return len_ - pos_ >= need;
}

}  // namespace sxf
