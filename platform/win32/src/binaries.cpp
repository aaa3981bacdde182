#include "binaries.h"

#include <win32/mbstring.h>
#include <win32/path.h>

#include <unistd.h>

namespace rz::detail {

bool isLeadByte(unsigned char c) { return _ismbblead(c) != 0; }

std::string toSlashes(const std::string& path) {
    std::string out = path;
    for (size_t i = 0; i < out.size(); ++i) {
        if (isLeadByte(static_cast<unsigned char>(out[i])) && i + 1 < out.size()) ++i;
        else if (out[i] == '\\') out[i] = '/';
    }
    return out;
}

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
    for (size_t i = 0; i < start; ++i)
        if (isLeadByte(static_cast<unsigned char>(text[i]))) {
            if (++i == start) return false;
        }
    return true;
}

bool hasFolderPart(const std::string& name) { return toSlashes(name).find('/') != std::string::npos; }

std::string baseName(const std::string& path) {
    std::string p = toSlashes(path);
    size_t slash = p.rfind('/');
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

std::string libraryFileName(const std::string& name) {
    std::string p = toSlashes(name);
    if (endsWithNoCase(p, ".dll")) return p.substr(0, p.size() - 4) + ".so";
    if (baseName(p).find('.') == std::string::npos) return p + ".so";
    return p;
}

std::string programFileName(const std::string& name) {
    std::string p = toSlashes(name);
    if (endsWithNoCase(p, ".exe")) return p.substr(0, p.size() - 4);
    return p;
}

std::string executablePath() {
    char buf[4096];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof(buf));
    if (n <= 0 || n == static_cast<ssize_t>(sizeof(buf))) return std::string();
    return rz::programPath(std::string(buf, static_cast<size_t>(n)));
}

std::string executableFolder() {
    std::string exe = executablePath();
    size_t slash = exe.rfind('/');
    return slash == std::string::npos ? std::string() : exe.substr(0, slash);
}

}  // namespace rz::detail
