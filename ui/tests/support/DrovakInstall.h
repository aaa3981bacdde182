// The CAD program's stand-in installed for a test: a folder of its own holding the program and its
// resource library, named in the test registry as the installation; the stand-in's record read
// back once it has taken its job. Built for the client edition's tests only.
#pragma once

#include <testkit/testkit.h>

#include <win32/registry.h>

#include <string>
#include <vector>

namespace tarrow_test {

class DrovakInstall {
public:
    static constexpr const char* kInstallKey = "SOFTWARE\\Orvane\\QUIBO\\Quibo発注者版";

    DrovakInstall() {
        folder = rz::test::makeTempDir("drovak");
        out = folder + "/record.txt";
        ok = rz::test::makeSymlink(ROROZ_DROVAK_STUB, folder + "/Drovak9") &&
             rz::test::makeSymlink(ROROZ_DROVAK_STUB_RES, folder + "/Drovak9.so");
        RegDeleteKey(HKEY_LOCAL_MACHINE, kInstallKey);
        ok = ok && write(HKEY_LOCAL_MACHINE, kInstallKey, "InstallPath", folder + "/");
    }
    ~DrovakInstall() { RegDeleteKey(HKEY_LOCAL_MACHINE, kInstallKey); }
    DrovakInstall(const DrovakInstall&) = delete;
    DrovakInstall& operator=(const DrovakInstall&) = delete;

    static bool write(HKEY root, const std::string& path, const char* name, const std::string& text) {
        HKEY key = nullptr;
        if (RegCreateKeyEx(root, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS)
            return false;
        const LONG rc = RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                                      static_cast<DWORD>(text.size() + 1));
        RegCloseKey(key);
        return rc == ERROR_SUCCESS;
    }
    static std::string read(const std::string& path, const char* name) {
        HKEY key = nullptr;
        if (RegOpenKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return "<no key>";
        char buffer[64] = "";
        DWORD size = sizeof buffer, type = 0;
        const LONG rc = RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<LPBYTE>(buffer), &size);
        RegCloseKey(key);
        return rc == ERROR_SUCCESS ? buffer : "<none>";
    }

    // The stand-in's record lines once it has read its job file (or after ten seconds).
    std::vector<std::string> record() const {
        rz::test::waitFor([this] { return rz::test::readFile(out).find("line=") != std::string::npos; }, 10);
        std::vector<std::string> lines;
        const std::string text = rz::test::readFile(out);
        size_t start = 0;
        for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(text.substr(start, end - start));
        return lines;
    }
    std::string program() const { return folder + "/Drovak9.EXE"; }

    std::string folder, out;
    bool ok = false;
};

}  // namespace tarrow_test
