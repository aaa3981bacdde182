// An application folder in which the shell starts the edition's product with its user interface
// (Tarrow or VeskTarrow, TestEdition.h): a copy of what the
// build laid out that holds the program, the core libraries and the extensions the product
// needs, the imaging kit's IK6COM alone, the start-up tests' extension after Tarrow, and a
// master whose ROROZ.XML lists them (the rule base comes with the engine that needs it).
#pragma once

#include "TestEdition.h"

#include <testkit/testkit.h>

#include <win32/fileapi.h>

#include <string>
#include <vector>

namespace tarrow_test {

inline void copyInto(const std::string& from, const std::string& folder, const std::string& name) {
    EXPECT_TRUE(CopyFile(from.c_str(), (folder + "/" + name).c_str(), FALSE)) << from;
}

inline std::string makeStartApp(const std::string& built, const std::string& startExtension) {
    const std::string app = rz::test::makeTempDir("app");
    copyInto(built + "/" + kShell, app, kShell);
    for (const char* file : {"Brume.so", "Garnox.so", "Quenta.so", "RzWin32.so", "RzMfc.so", "RzOutBar.so",
                             "RzDisplayGtk.so", "RzDisplayWeb.so", "Brennick.so", "Zamber.so",
                             "RzTransfer.so", "RzSecrets.so", "Sabrel.so", "RzGrid.so",
                             "IK6COM.so"})  // the imaging kit without its file library
        copyInto(built + "/" + file, app, file);
    CreateDirectory((app + "/EXTENSION").c_str(), nullptr);
    std::vector<std::string> extensions = {"Fennix.so", "Tholm.so", "Axiomet.so", "Moldo.so", "Sentrel.so", libraryObject()};
    if (tarrow::kClientEdition) extensions.push_back("VeskMoldo.so");  // the client user interface links it
    for (const std::string& file : extensions) copyInto(built + "/EXTENSION/" + file, app + "/EXTENSION", file);
    copyInto(startExtension, app + "/EXTENSION", "TarrowStartExt.so");
    const std::string master = productFolder(app + "/Master");
    CreateDirectory((app + "/Master").c_str(), nullptr);
    CreateDirectory(master.c_str(), nullptr);
    rz::test::writeFile(master + "/MASTERVERSION.TXT", "1\r\n");
    CreateDirectory((master + "/CONF").c_str(), nullptr);
    copyInto(productFolder(built + "/Master") + "/CONF/RegKey.ini", master + "/CONF", "RegKey.ini");  // the product's name
    const std::string ui = tarrow::kLibraryFile;
    rz::test::writeFile(master + "/ROROZ.XML",
                        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<ROROZ>\r\n"
                        "  <library>Fennix.dll</library>\r\n  <library>Tholm.dll</library>\r\n"
                        "  <library>Moldo.dll</library>\r\n"
                        "  <library>" + ui + "</library>\r\n  <library>TarrowStartExt.dll</library>\r\n"
                        "  <manager id=\"9\" lib=\"Garnox.dll\"/>\r\n  <manager id=\"11\" lib=\"Garnox.dll\"/>\r\n"
                        "  <manager id=\"102\" lib=\"Fennix.dll\"/>\r\n  <manager id=\"104\" lib=\"Fennix.dll\"/>\r\n"
                        "  <manager id=\"101\" lib=\"" + ui + "\"/>\r\n  <manager id=\"103\" lib=\"" + ui + "\"/>\r\n"
                        "  <manager id=\"105\" lib=\"" + ui + "\"/>\r\n  <manager id=\"106\" lib=\"" + ui + "\"/>\r\n"
                        "  <manager id=\"31\" lib=\"Moldo.dll\"/>\r\n"
                        "  <resource lib=\"" + ui + "\"/>\r\n</ROROZ>\r\n");
    return app;
}

}  // namespace tarrow_test
