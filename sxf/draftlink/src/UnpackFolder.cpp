#include "UnpackFolder.h"

#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/path.h>

#include <cstdio>
#include <random>

namespace draftlink {

namespace {

const char kPrefix[] = "sxf";

std::string withoutFinalSeparators(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace

std::string MakeUnpackFolder() {
    const std::string temp = rz::tempFolder();
    if (temp.empty()) return std::string();
    // Making the folder is what claims the name: a name that exists already is never reused.
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        char name[32];
        std::snprintf(name, sizeof(name), "%s%012llX", kPrefix,
                      static_cast<unsigned long long>(random() & 0xFFFFFFFFFFFFull));
        std::string folder = rz::join(temp, name);
        if (CreateDirectoryA(folder.c_str(), nullptr)) return folder;
        if (GetLastError() != ERROR_ALREADY_EXISTS) return std::string();
    }
    return std::string();
}

bool IsUnpackFolder(const std::string& path) {
    const std::string temp = withoutFinalSeparators(rz::tempFolder());
    const std::string folder = withoutFinalSeparators(path);
    if (temp.empty() || folder.empty()) return false;
    const std::string name = rz::fileName(folder);
    return rz::parentPath(folder) == temp && name.size() > 3 && name.compare(0, 3, kPrefix) == 0 &&
           rz::folderExists(folder);
}

}  // namespace draftlink
