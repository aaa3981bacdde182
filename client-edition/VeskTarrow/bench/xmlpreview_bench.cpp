// The client XML preview's styled rendering of a drawing management file of N drawing records:
//   ours:  the subject's show (the guideline's stylesheet and DTD copied into the window's folder,
//          the file copied and transformed to HTML) and its re-render on switching back to the
//          stylesheet form;
//   floor: xsltproc on the same XML and stylesheet, in the same run.
// Goal: each of ours <= 1.5 x floor.
//
//     VeskTarrowXmlPreviewBench [N]      (20000 by default)
#include "../../../ui/bench/ProductManagers.h"
#include "../../../ui/tests/support/ManagementData.h"

#include <tarrow/Command.h>
#include <tarrow/XmlPreviewSubject.h>

#include <brume/CoreMain.h>
#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <garnox/ControlXmlFile.h>
#include <garnox/IRoroz.h>
#include <garnox/LoggingManager.h>
#include <garnox/ObjectManager.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>
#include <garnox/SchemaMaster.h>

#include <win32/fileapi.h>
#include <win32/filewriter.h>
#include <win32/folders.h>
#include <win32/path.h>
#include <win32/process.h>
#include <win32/sync.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const unsigned int kProduct = 4003;
const unsigned int kControlKind = 1210;
const int kRuns = 3;

const char* const kSchema =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<SCHEMAMST>\r\n<NAME>DRAWING.DTD</NAME>"
    "<XSLNAME>DRAWING.XSL</XSLNAME><VERSION>04</VERSION>\r\n"
    "<example><項目><項目名/><親項目名/><データ型/><基準項目/><属性/><セクション/></項目></example>\r\n"
    "</SCHEMAMST>\r\n";

const char* const kDtd =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n"
    "<!ELEMENT drawingdata (図面情報)*>\n"
    "<!ELEMENT 図面情報 (図面名,図面ファイル名,図面番号,縮尺)>\n"
    "<!ELEMENT 図面名 (#PCDATA)>\n<!ELEMENT 図面ファイル名 (#PCDATA)>\n"
    "<!ELEMENT 図面番号 (#PCDATA)>\n<!ELEMENT 縮尺 (#PCDATA)>\n";

const char* const kStyleSheet =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n"
    "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">\n"
    "<xsl:output method=\"html\" encoding=\"Shift_JIS\"/>\n"
    "<xsl:template match=\"/\"><html><body><h1>図面管理ファイル</h1><table border=\"1\">"
    "<tr><th>図面名</th><th>ファイル</th><th>番号</th><th>縮尺</th></tr>"
    "<xsl:for-each select=\"drawingdata/図面情報\"><tr><td><xsl:value-of select=\"図面名\"/></td>"
    "<td><xsl:value-of select=\"図面ファイル名\"/></td><td><xsl:value-of select=\"図面番号\"/></td>"
    "<td><xsl:value-of select=\"縮尺\"/></td></tr></xsl:for-each></table></body></html></xsl:template>\n"
    "</xsl:stylesheet>\n";

double msSince(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

bool writeFile(const std::string& path, const std::string& text) {
    rz::FileWriter out;
    return out.create(path) && out.write(text.data(), text.size()) && out.close();
}

struct World {
    explicit World(int n) {
        managers.add(MANAGER_LOGGING, new LoggingManager(MANAGER_TYPE{kProduct, MANAGER_LOGGING}));
        objects = managers.add(MANAGER_OBJECT, new ObjectManager(MANAGER_TYPE{kProduct, MANAGER_OBJECT}));
        root = rz::makePrivateFolder("xmlpreview-bench-");
        master = rz::join(root, "MASTER");
        work = rz::join(root, "WORK");
        rz::createFolderTree(master);
        rz::createFolderTree(work);
        writeFile(rz::join(master, "DRAWING.MST"), kSchema);
        writeFile(rz::join(master, "DRAWING.XSL"), kStyleSheet);
        writeFile(rz::join(master, "DRAWING.DTD"), kDtd);
        writeFile(rz::join(work, "DRAWING.DTD"), kDtd);
        schema = new SchemaMaster(MASTER_TYPE{kProduct, MASTER_SCHEMA});
        schema->load(rz::join(master, "DRAWING.MST"), true);
        std::string xml = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<!DOCTYPE drawingdata SYSTEM \"DRAWING.DTD\">\r\n"
                          "<drawingdata>\r\n";
        for (int i = 1; i <= n; ++i) {
            char file[32];
            std::snprintf(file, sizeof file, "D0PL%04dZ.P21", i % 10000);
            xml += "<図面情報><図面名>平面図その" + std::to_string(i) + "</図面名><図面ファイル名>" + file +
                   "</図面ファイル名><図面番号>" + std::to_string(i) + "</図面番号><縮尺>1:500</縮尺></図面情報>\r\n";
        }
        xml += "</drawingdata>\r\n";
        drawing = rz::join(work, "DRAWING.XML");
        writeFile(drawing, xml);
        object = objects->create(ROROZ_TYPE{kProduct, kControlKind, ROLE_CONTROLFILE | ROLE_INSPECTIONINFO}, 0);
        object->setName("DRAWING.XML");
        object->addRole(new tarrow_test::ManagementData(schema, drawing));
    }
    ~World() {
        delete schema;
        rz::removeTree(root, rz::tempFolder());
    }

    tarrow_bench::ProductManagers managers{kProduct};
    ObjectManager* objects = nullptr;
    SchemaMaster* schema = nullptr;
    IRoroz* object = nullptr;
    std::string root, master, work, drawing;
};

std::unique_ptr<CommandParameter> bag(unsigned int command, unsigned int id) {
    std::unique_ptr<CommandParameter> p(new CommandParameter(COMMAND_TYPE{kProduct, command, 0}));
    p->setParameter("RorozObjectID", new TParameter<unsigned int>(id));
    return p;
}

}  // namespace

int main(int argc, char** argv) {
    const int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20000;
    World world(n);
    // without an MSXML parser on the search path the styled form is transformed here
    char xsltproc[260] = {};
    if (SearchPath(nullptr, "xsltproc", nullptr, sizeof xsltproc, xsltproc, nullptr) == 0) {
        std::fprintf(stderr, "no xsltproc on the search path\n");
        return 1;
    }
    double show = 1e30, again = 1e30, floor = 1e30;
    for (int run = 0; run < kRuns; ++run) {
        XmlPreviewSubject subject(kProduct);
        subject.setFilter(new XmlPreviewSubjectFilter(&subject));
        auto* filter = dynamic_cast<XmlPreviewSubjectFilter*>(subject.getFilter());
        Clock::time_point start = Clock::now();
        std::unique_ptr<CommandParameter> shown = bag(Command::FilePreview, world.object->getID());
        if (!filter->get(shown.get())) {
            std::fprintf(stderr, "the show failed\n");
            return 1;
        }
        show = std::min(show, msSince(start));
        start = Clock::now();
        std::unique_ptr<CommandParameter> styled = bag(Command::ShowXmlStyled, world.object->getID());
        if (!filter->get(styled.get())) {
            std::fprintf(stderr, "the re-render failed\n");
            return 1;
        }
        again = std::min(again, msSince(start));

        start = Clock::now();
        HANDLE process = rz::startHiddenProgram({xsltproc, "--nonet", "-o", rz::join(world.work, "floor.html"),
                                                 rz::join(world.master, "DRAWING.XSL"), world.drawing});
        DWORD code = 1;
        if (process != nullptr) {
            WaitForSingleObject(process, INFINITE);
            GetExitCodeProcess(process, &code);
            CloseHandle(process);
        }
        if (code != 0) {
            std::fprintf(stderr, "xsltproc failed\n");
            return 1;
        }
        floor = std::min(floor, msSince(start));
    }
    std::printf("styled XML preview of %d drawing records (best of %d)\n", n, kRuns);
    std::printf("  show:      %9.1f ms  (%.2f x floor)\n", show, show / floor);
    std::printf("  re-render: %9.1f ms  (%.2f x floor)\n", again, again / floor);
    std::printf("  floor:     %9.1f ms  xsltproc on the same XML and stylesheet\n", floor);
    std::printf("  goal:      each <= 1.5 x floor\n");
    return 0;
}
