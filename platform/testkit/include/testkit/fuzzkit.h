// What the fuzz targets share: each runs in a sandbox (see sandbox.h) that is removed when the
// program ends, writes its input into files there, and may cut one input into several files at
// a separator line. A harness's own check that fails aborts, so libFuzzer keeps the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace rz::fuzz {

// Cuts an input that stands for several files; the next file starts after this line.
extern const char* const kSeparator;  // "\n--8<--\n"

// Makes the sandbox on the first call (ROROZ_APP_DIR becomes the build's application folder
// unless it is set); the folder of that name inside it, made on first use.
std::string folder(const std::string& name);

// The bytes as the file's whole content.
void writeFile(const std::string& path, const std::string& bytes);
std::string readFile(const std::string& path);

// The input cut at the first `parts` - 1 separators: always `parts` pieces, the missing ones
// empty.
std::vector<std::string> split(const uint8_t* data, size_t size, size_t parts);

// The input's parts written as the files `names` of `folder`, one part per name (see split).
std::vector<std::string> writeParts(const std::string& folder, const std::vector<std::string>& names,
                                    const uint8_t* data, size_t size);

// How many folders of `folder` have names that begin with `prefix` (what a reader leaves behind).
size_t foldersStartingWith(const std::string& folder, const std::string& prefix);

// Reports a failed check of the harness and aborts.
[[noreturn]] void fail(const std::string& what);

}  // namespace rz::fuzz
