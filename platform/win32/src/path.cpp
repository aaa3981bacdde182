#include <win32/path.h>
#include <win32/text.h>

namespace rz {

std::string osPath(const std::string& path) { return toUtf8(path); }

std::string programPath(const std::string& os) { return fromUtf8(os); }

}  // namespace rz
