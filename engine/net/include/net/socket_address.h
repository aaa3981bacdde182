// The address of a local socket: the path of its socket file. Empty when not set or refused.
#pragma once

#include <string>

namespace network {

class socket_address {
public:
    socket_address() = default;

    // The address for `path` when it is absolute and not longer than the system takes; otherwise
    // an empty address.
    static socket_address parse(const std::string& path);
    // `name` inside `folder`, only when `name` is a plain file name (no folder part, not "." or
    // ".."); otherwise an empty address. A peer's announced name is taken only this way.
    static socket_address inFolder(const std::string& folder, const std::string& name);

    bool empty() const { return path_.empty(); }
    const std::string& path() const { return path_; }
    bool operator==(const socket_address& other) const { return path_ == other.path_; }

private:
    std::string path_;
};

}  // namespace network
