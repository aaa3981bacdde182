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
// Writes all of `bytes` to the descriptor, going on after interruptions.
bool writeAll(int fd, const std::string& bytes);

}  // namespace quenta
