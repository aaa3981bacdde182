// The files a benchmark writes and reads back: a whole file's bytes, and a file written with the
// folders above it (paths in the program's CP932 spelling).
#pragma once

#include <win32/fileapi.h>
#include <win32/path.h>

#include <fstream>
#include <sstream>
#include <string>

namespace bench {

inline std::string readAll(const std::string& path) {
    std::ifstream in(rz::osPath(path), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline bool writeAll(const std::string& path, const std::string& text) {
    rz::createFolderTree(rz::parentPath(path));
    std::ofstream out(rz::osPath(path), std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace bench
