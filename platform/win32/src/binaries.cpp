/*
 * Turns Windows-style module and program names into Linux file names, and finds the running
 * executable, its folder and the folders of PATH. The name functions work on the string alone and
 * never look at the disk. Failures come back as empty strings or lists.
 */
#include "binaries.h"

#include <win32/path.h>

#include <cstdlib>

#include <unistd.h>

namespace rz::detail {

bool endsWithNoCase(const std::string& text, const std::string& suffix) {
    if (text.size() < suffix.size()) return false;
    for (size_t i = 0; i < suffix.size(); ++i) {
        char a = text[text.size() - suffix.size() + i], b = suffix[i];
        if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
        if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
        if (a != b) return false;
    }
    // The suffix must not start on the trailing byte of a double-byte character.
    size_t start = text.size() - suffix.size();
    // Scans from the first byte because a trailing byte can only be told by the lead byte before
    // it.
    for (size_t i = 0; i < start; ++i)
        if (rz::isLeadByte(static_cast<unsigned char>(text[i]))) {
            if (++i == start) return false;
        }
    return true;
}

bool hasFolderPart(const std::string& name) { return rz::normaliseSeparators(name).find('/') != std::string::npos; }

// "Foo.DLL" becomes "Foo.so" and "foo" becomes "foo.so"; a name with another extension keeps it.
std::string libraryFileName(const std::string& name) {
    std::string p = rz::normaliseSeparators(name);
    if (endsWithNoCase(p, ".dll")) return p.substr(0, p.size() - 4) + ".so";
    if (rz::fileName(p).find('.') == std::string::npos) return p + ".so";
    return p;
}

std::string programFileName(const std::string& name) {
    std::string p = rz::normaliseSeparators(name);
    if (endsWithNoCase(p, ".exe")) return p.substr(0, p.size() - 4);
    return p;
}

std::string executablePath() {
    char buf[4096];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof(buf));
    // readlink cuts a long path without an error, so a completely filled buffer counts as failure.
    if (n <= 0 || n == static_cast<ssize_t>(sizeof(buf))) return std::string();
    return rz::programPath(std::string(buf, static_cast<size_t>(n)));
}

std::string executableFolder() {
    std::string exe = executablePath();
    size_t slash = exe.rfind('/');
    // Empty for an unknown executable, and also when the path's only slash is its first character.
    return slash == std::string::npos ? std::string() : exe.substr(0, slash);
}

std::vector<std::string> splitList(const std::string& list, const char* separators) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = list.find_first_of(separators, start);
        std::string part = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Empty parts are dropped: "a::b" split at ":" gives "a" and "b".
        if (!part.empty()) parts.push_back(std::move(part));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

std::vector<std::string> pathFolders() {
    const char* path = std::getenv("PATH");
    return path != nullptr ? splitList(rz::programPath(path), ":") : std::vector<std::string>();
}

}  // namespace rz::detail
