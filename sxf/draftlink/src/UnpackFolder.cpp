#include "UnpackFolder.h"

#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/path.h>

namespace draftlink {

namespace {

const char kPrefix[] = "sxf";

std::string withoutFinalSeparators(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace

std::string MakeUnpackFolder() { return rz::makePrivateFolder(kPrefix); }

bool IsUnpackFolder(const std::string& path) {
    const std::string temp = withoutFinalSeparators(rz::tempFolder());
    const std::string folder = withoutFinalSeparators(path);
    if (temp.empty() || folder.empty()) return false;
    const std::string name = rz::fileName(folder);
    return rz::parentPath(folder) == temp && name.size() > 3 && name.compare(0, 3, kPrefix) == 0 &&
           rz::folderExists(folder);
}

}  // namespace draftlink
