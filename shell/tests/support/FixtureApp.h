// An application folder for runs of the shell as a child process: a copy of what the build laid
// out (`built`) that holds only the program, its libraries, Fennix and the given test extensions,
// so that they all find one another beside it, and a master that loads them.
#pragma once

#include <testkit/testkit.h>

#include <win32/fileapi.h>

#include <string>
#include <vector>

namespace ombrel::test {

inline void copyInto(const std::string& from, const std::string& folder, const std::string& name) {
    EXPECT_TRUE(CopyFile(from.c_str(), (folder + "/" + name).c_str(), FALSE)) << from;
}

// `extensions`: paths of the extensions' libraries ("<Name>.so"), loaded after Fennix. Both shells
// are there; every product of `products` gets a master that loads them.
inline std::string makeFixtureApp(const std::string& built, const std::vector<std::string>& extensions,
                                  const std::vector<unsigned int>& products = {4003, 4001}) {
    const std::string app = rz::test::makeTempDir("app");
    for (const char* file :
         {"Ombrel", "Ombrel4001", "Brume.so", "Garnox.so", "Quenta.so", "RzWin32.so", "RzMfc.so", "RzDisplayGtk.so", "RzDisplayWeb.so"})
        copyInto(built + "/" + file, app, file);
    CreateDirectory((app + "/EXTENSION").c_str(), nullptr);
    copyInto(built + "/EXTENSION/Fennix.so", app + "/EXTENSION", "Fennix.so");
    std::string libraries = "  <library>Fennix.dll</library>\r\n";
    for (const std::string& path : extensions) {
        std::string file = path.substr(path.rfind('/') + 1);
        copyInto(path, app + "/EXTENSION", file);
        libraries += "  <library>" + file.substr(0, file.size() - 3) + ".dll</library>\r\n";
    }
    CreateDirectory((app + "/Master").c_str(), nullptr);
    for (unsigned int product : products) {
        const std::string master = app + "/Master/" + std::to_string(product);
        CreateDirectory(master.c_str(), nullptr);
        rz::test::writeFile(master + "/MASTERVERSION.TXT", "1\r\n");
        rz::test::writeFile(master + "/ROROZ.XML", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<ROROZ>\r\n" +
                                                       libraries +
                                                       "  <manager id=\"104\" lib=\"Fennix.dll\"/>\r\n</ROROZ>\r\n");
    }
    return app;
}

}  // namespace ombrel::test
