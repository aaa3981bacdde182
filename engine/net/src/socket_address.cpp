#include <net/socket_address.h>

#include <win32/localsocket.h>
#include <win32/path.h>

namespace network {

socket_address socket_address::parse(const std::string& path) {
    socket_address address;
    if (!path.empty() && path[0] == '/' && path.size() <= rz::maxLocalSocketPath() &&
        path.find('\0') == std::string::npos)
        address.path_ = path;
    return address;
}

socket_address socket_address::inFolder(const std::string& folder, const std::string& name) {
    if (folder.empty() || name.empty() || name == "." || name == ".." || name.size() > 255) return socket_address();
    // '/' never occurs as the second byte of a CP932 character, so a byte scan is exact.
    for (unsigned char c : name)
        if (c == '/' || c < 0x20 || c == 0x7F) return socket_address();
    return parse(rz::join(folder, name));
}

}  // namespace network
