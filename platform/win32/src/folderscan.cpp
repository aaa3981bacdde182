#include <win32/folderscan.h>
#include <win32/path.h>
#include <win32/text.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace rz {

namespace {

char foldAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Both texts are UTF-8: bytes of multibyte characters are never ASCII letters, so folding ASCII
// here matches the CP932 comparison exactly.
bool startsWithNoCase(const char* name, const std::string& prefix) {
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (name[i] == '\0' || foldAscii(name[i]) != foldAscii(prefix[i])) return false;
    }
    return true;
}

}  // namespace

bool filesStartingWith(const std::string& folder, const std::string& prefix, std::vector<std::string>& names) {
    names.clear();
    std::string utf8Prefix;
    if (!cp932ToUtf8(prefix, utf8Prefix)) return false;
    DIR* dir = ::opendir(osPath(folder).c_str());
    if (!dir) return false;
    const int fd = ::dirfd(dir);
    while (dirent* entry = ::readdir(dir)) {
        if (!startsWithNoCase(entry->d_name, utf8Prefix)) continue;
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        bool isFolder = entry->d_type == DT_DIR;
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
            struct stat st;
            isFolder = ::fstatat(fd, entry->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
        }
        if (!isFolder) names.push_back(programPath(name));
    }
    ::closedir(dir);
    return true;
}

}  // namespace rz
