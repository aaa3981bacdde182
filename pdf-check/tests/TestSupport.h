// Shared by the library's tests: records as readable text, the paths of the built programs, and a
// look at what passes leave in the private temporary folder.
#pragma once

#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/path.h>

#include <algorithm>
#include <string>
#include <vector>

namespace pdftest {

// Bytes 0 to 20 as digits; a byte other than 0 or 1 shows as '?'.
inline std::string digits(const unsigned char* record) {
    std::string s;
    for (int i = 0; i < 21; ++i) s += record[i] <= 1 ? static_cast<char>('0' + record[i]) : '?';
    return s;
}

// A record from 21 digits ('?' for a byte of 0xEE, the "not touched" mark).
inline void fromDigits(const std::string& text, unsigned char* record) {
    for (int i = 0; i < 21; ++i) record[i] = text[i] == '?' ? 0xEE : static_cast<unsigned char>(text[i] - '0');
}

inline std::string extensionFolder() { return rz::join(rz::applicationFolder(), "EXTENSION"); }
inline std::string kettrelPath() { return rz::join(extensionFolder(), "Kettrel.exe"); }
inline std::string fontListerPath() { return rz::join(extensionFolder(), "xpdf/pdffonts.exe"); }

// The pass folders ("PDF…") left in the private temporary folder.
inline std::vector<std::string> leftoverPassFolders() {
    std::vector<rz::FolderEntry> entries;
    std::vector<std::string> left;
    if (!rz::listFolder(rz::tempFolder(), entries)) return left;
    for (const rz::FolderEntry& e : entries)
        if (e.name.compare(0, 3, "PDF") == 0) left.push_back(e.name);
    return left;
}

}  // namespace pdftest
