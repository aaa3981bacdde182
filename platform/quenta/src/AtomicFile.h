// Replaces a file's content so that readers see the old file or the new one, never a part.
#pragma once

#include <string>

namespace quenta {

// Writes `bytes` to a temporary file beside `path` (CP932 program path) and renames it over the
// target. An existing target keeps its permissions; one that may not be written is left alone.
// False when nothing was written.
bool replaceFile(const std::string& path, const std::string& bytes);
// Writes all of `bytes` to the descriptor, going on after interruptions.
bool writeAll(int fd, const std::string& bytes);

}  // namespace quenta
