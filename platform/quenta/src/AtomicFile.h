// Replaces a file's content so that readers see the old file or the new one, never a part.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>

namespace quenta {

// Writes `bytes` to a temporary file beside `path` (CP932 program path) and renames it over the
// target. An existing target keeps its permissions; one that may not be written is left alone.
// False when nothing was written.
bool replaceFile(const std::string& path, const std::string& bytes);
// The same for content given in pieces, written one after the other.
struct Piece {
    const char* data;
    size_t size;
};
bool replaceFile(const std::string& path, std::initializer_list<Piece> pieces);
// The same for content written as it is made: open, write any number of times, commit. Until
// the commit the target is as it was; a file given up on (a failed write, no commit before it
// goes) leaves nothing behind.
class ReplacingFile {
public:
    ReplacingFile() = default;
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;
    bool open(const std::string& path);
    bool write(const char* data, size_t size);
    // Writes `bytes` and empties it.
    bool write(std::string& bytes);
    bool commit();

private:
    void discard();

    std::string target_;
    std::string temporary_;
    int fd_ = -1;
    bool exists_ = false;
    unsigned int mode_ = 0;
};
// Writes all of `bytes` to the descriptor, going on after interruptions.
bool writeAll(int fd, const std::string& bytes);

}  // namespace quenta
