// Shared by the library's tests: records as readable text, the paths of the built programs, and a
// look at what passes leave in the private temporary folder.
#pragma once

#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/module.h>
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
// The program file itself, for starting it by hand.
inline std::string kettrelProgram() { return rz::osPath(rz::join(extensionFolder(), "Kettrel")); }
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

// Pagewarden loaded from EXTENSION as the engine loads it, freed at the end.
class Library {
public:
    Library() : module_(LoadLibrary(rz::join(extensionFolder(), "Pagewarden.dll").c_str())) {}
    ~Library() {
        if (module_) FreeLibrary(module_);
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    template <typename F>
    F get(const char* name) const {
        return reinterpret_cast<F>(GetProcAddress(module_, name));
    }
    HMODULE module() const { return module_; }

private:
    HMODULE module_;
};

}  // namespace pdftest
