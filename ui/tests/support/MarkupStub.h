// An application folder of the test's own with the markup stand-in as Brastel/Rudkin, its
// CheckData.ini (the bound two seconds) and the file the stand-in writes its arguments and the
// script's lines to; the former application folder comes back at the end.
#pragma once

#include <testkit/testkit.h>
#include <win32/fileapi.h>
#include <win32/path.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace tarrow_test {

class MarkupStub {
public:
    MarkupStub() {
        const char* app = std::getenv("ROROZ_APP_DIR");
        m_savedApp = app != nullptr ? app : "";
        appFolder = rz::test::makeTempDir("markupapp");
        brastel = rz::join(appFolder, "Brastel");
        std::filesystem::create_directories(brastel);
        // a link: the stand-in finds the platform libraries beside the built program
        std::filesystem::create_symlink(ROROZ_MARKUP_STUB, rz::join(brastel, "Rudkin"));
        ::setenv("ROROZ_APP_DIR", appFolder.c_str(), 1);
        output = rz::join(rz::test::makeTempDir("markupout"), "argv.txt");
        ::setenv("ROROZ_MARKUP_STUB_OUT", output.c_str(), 1);
        settings("ExeName=Rudkin\r\nMarkupTimeout=2\r\n");
    }
    ~MarkupStub() {
        ::unsetenv("ROROZ_MARKUP_STUB_OUT");
        ::unsetenv("ROROZ_MARKUP_STUB_WAIT");
        if (m_savedApp.empty()) {
            ::unsetenv("ROROZ_APP_DIR");
        } else {
            ::setenv("ROROZ_APP_DIR", m_savedApp.c_str(), 1);
        }
    }
    MarkupStub(const MarkupStub&) = delete;
    MarkupStub& operator=(const MarkupStub&) = delete;

    // The section "Root" of CheckData.ini with the checker version 3.00 and these lines.
    void settings(const std::string& root) {
        rz::test::writeFile(rz::join(brastel, "CheckData.ini"), "[Root]\r\nVersion=3.00\r\n" + root);
    }
    // What the stand-in wrote, one entry a line ("arg=..." then "line=..."), line ends taken off.
    std::vector<std::string> lines() const {
        const std::string text = written() ? rz::test::readFile(output) : std::string();
        std::vector<std::string> out;
        size_t at = 0;
        while (at < text.size()) {
            const size_t end = text.find('\n', at);
            out.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
            if (end == std::string::npos) break;
            at = end + 1;
        }
        return out;
    }
    bool written() const { return GetFileAttributesA(output.c_str()) != INVALID_FILE_ATTRIBUTES; }

    std::string appFolder, brastel, output;

private:
    std::string m_savedApp;
};

}  // namespace tarrow_test
