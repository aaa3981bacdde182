// rzrc's compiler: a script's statements into the C++ source that registers its resources.
#pragma once

#include <string>
#include <vector>

namespace rzrc {

// The source for `script`, and the files it read besides the script (headers, images). Throws
// Failure (script.h).
std::string compile(const std::string& script, std::vector<std::string>& dependencies);

}  // namespace rzrc
