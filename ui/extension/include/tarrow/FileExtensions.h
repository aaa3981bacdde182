// Whether a path's extension is one of a list, without regard to case (double-byte aware): the
// file commands and the preview decide by it which files are drawings.
#pragma once

#include <brume/FileInfoGetter.h>

#include <win32/mbstring.h>

#include <initializer_list>
#include <string>

namespace tarrow {

inline bool hasExtensionOf(const std::string& path, std::initializer_list<const char*> extensions) {
    const std::string ext = FileInfoGetter::getExt(path);
    if (ext.empty()) return false;
    for (const char* one : extensions)
        if (_mbsicmp(ext.c_str(), one) == 0) return true;
    return false;
}

}  // namespace tarrow
