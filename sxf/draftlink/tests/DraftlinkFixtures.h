// Archives and the loaded access library that Draftlink's tests use, beside the drawings of the
// SxfFixtures library.
#pragma once

#include <sxf/SxfFixtures.h>

#include <testkit/testkit.h>
#include <win32/module.h>

#include <string>
#include <vector>

namespace fixture {

// Archives -----------------------------------------------------------------------------------------
struct Member {
    std::string name;
    std::string data;
    bool utf8 = false;  // the name is UTF-8 and flagged so
};
void writeZip(const std::string& path, const std::vector<Member>& members, bool store = false);
// Gives every member of a stored archive a wrong CRC (in both of its headers).
void breakCrcs(const std::string& path);

// The "sxf..." folders in the private temporary folder.
std::vector<std::string> unpackFolders();

// Draftlink loaded by its path, as its users load it, with a folder for the test's files. Every
// unpacking folder is gone again when a test ends.
class LoadedDraftlink : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    template <class F>
    F ordinal(int n) {
        return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module_, MAKEINTRESOURCE(n))));
    }
    // Writes the file into the test's folder and answers its path.
    std::string write(const std::string& name, const std::string& text);

    HMODULE module_ = nullptr;
    std::string folder_;
};

}  // namespace fixture
