// Helpers of the library's tests: write an object to bytes, read an object from bytes, and build
// CR LF files from readable lines ("code|value", the bar standing for the tab).
#pragma once

#include <testkit/testkit.h>

#include <mfc/file.h>
#include <zamber/CZamberObject.h>

#include <initializer_list>
#include <string>

namespace zt {

// The lines joined with CR LF after each, "|" in a line becoming its first tab.
inline std::string lines(std::initializer_list<std::string> rows) {
    std::string out;
    for (std::string row : rows) {
        size_t bar = row.find('|');
        if (bar != std::string::npos) row[bar] = '\t';
        out += row + "\r\n";
    }
    return out;
}

// What the object's Save writes to a file named `name` (so the file name that a document
// writes when it has none is predictable).
inline std::string saved(const CZamberObject& object, const std::string& name = "saved.txt", bool* result = nullptr) {
    std::string path = rz::test::makeTempDir("save") + "/" + name;
    CStdioFile file;
    EXPECT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText));
    bool ok = object.Save(&file);
    file.Close();
    if (result) *result = ok;
    return rz::test::readFile(path);
}

// Opens a file holding `bytes` for reading in text mode and hands it to `read`.
template <class F>
auto withFile(const std::string& bytes, F read, const std::string& name = "load.txt") {
    std::string path = rz::test::makeTempDir("load") + "/" + name;
    rz::test::writeFile(path, bytes);
    CStdioFile file;
    EXPECT_TRUE(file.Open(path.c_str(), CFile::modeRead | CFile::typeText));
    return read(&file);
}

// Loads the object from a file holding `bytes`; answers Load's result.
inline bool loaded(CZamberObject& object, const std::string& bytes, const std::string& name = "load.txt") {
    return withFile(bytes, [&](CStdioFile* file) { return object.Load(file); }, name);
}

}  // namespace zt
