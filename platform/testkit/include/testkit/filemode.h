// A file's permission bits as a test reads them.
#pragma once

#include <string>

namespace rz::test {

// A file's permission bits (0600 …); -1 when it cannot be read.
int fileMode(const std::string& path);

}  // namespace rz::test
