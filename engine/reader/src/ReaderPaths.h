// Path rules of the medium reader for what a management file names: a path named there is used
// only where it really lies inside a folder the reading owns (links followed), and a file name
// of a record is taken only when it stays inside the folder it is joined to.
#pragma once

#include <string>
#include <vector>

namespace moldo {
namespace reader {

// `path` lies strictly inside `root` once symbolic links and "." or ".." are resolved; for a path
// that does not exist its nearest existing folder is resolved and the rest must be plain names.
// False for relative paths and for an empty or missing root.
bool liesInside(const std::string& path, const std::string& root);

// The text split at every "|" that starts a character (code page 932).
std::vector<std::string> splitAtBars(const std::string& text);

// A file name of a management file ('\' already made '/'), or the value of its value|path form,
// stays inside the folder it is joined to: not absolute and without ".." components.
bool staysInsideBase(const std::string& fileName);

}  // namespace reader
}  // namespace moldo
