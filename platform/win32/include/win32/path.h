// Paths inside the program are Linux paths in CP932 with '/' separators. Media and masters come
// from Windows, so a path that does not exist with its exact case is resolved component by
// component without regard to ASCII case. Every platform file operation goes through osPath.
#pragma once

#include <string>

namespace rz {

// The OS form (UTF-8) of a program path. When the exact path does not exist, each component
// is matched without regard to ASCII case against the folder's entries (cached); components
// that still do not exist keep their spelling, so the result also serves to create files.
std::string osPath(const std::string& path);

// The program form (CP932) of an OS path (UTF-8).
std::string programPath(const std::string& osPath);

}  // namespace rz
