// SkizzoCBench <empty folder>: 1,000 SXF drawings of the May 2008 edition, each referring to ten
// raster files that its record names in order, written by the sample-media generator; the drawing
// file data check (109) of the pack over their records, with the shipped master's items, against
// Draftlink's CHKSXF called directly on the same files, in the same run. Goal: ours <= 1.2 x the
// direct calls. Best of five alternating rounds.
#include <skizzoc/DrawingDataChecker.h>
#include <skizzoc/Rule.h>

#include <samples/SampleMedia.h>

#include "BenchPackProduct.h"
#include "BenchTiming.h"
#include "CheckRows.h"

#include <moldo/CheckErrReporterImpl.h>
#include <moldo/CheckerSupport.h>
#include <moldo/DraftlinkLibrary.h>
#include <moldo/RoleAccess.h>
#include <moldo/RuleImpl.h>

#include <brume/CoreMain.h>
#include <brume/StringUtil.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/LoggingManager.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/RorozXmlData.h>
#include <garnox/SPEC_INFO.h>
#include <garnox/WorkAreaManager.h>
#include <garnox/ControlXmlFile.h>
#include <garnox/ROROZ_TYPE.h>
#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>
#include <quenta/Xcs270XmlNodeList.h>

#include <win32/fileapi.h>
#include <win32/path.h>
#include <win32/text.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

const unsigned int kProduct = 4089;
const unsigned int kDrawingKind = 3003;
const int kDrawings = 1000;
const int kRasters = 10;
const int kRounds = 5;
const char* const kSpecClass = "国土交通省/土木/設計";

// The May 2008 drawing rule in a product of its own.
struct Product : BenchPackProduct {
    explicit Product(const std::string& folder) : BenchPackProduct(kProduct, SHIPPED_MASTER_DIR, kSpecClass) {
        rz::createFolderTree(rz::join(folder, "work/WORK"));
        workArea->getProperties().setProperty("WorkPath", MasterItem(rz::join(folder, "work")));
        rule = loadRule("DRAWING.XML", "H20_05", "2");
        if (dynamic_cast<mlit_doboku_sekkei_drawing_H20_05::Rule*>(rule) == nullptr) {
            std::fprintf(stderr, "the May 2008 drawing pack did not load\n");
            std::exit(1);
        }
    }
    RuleImpl* rule = nullptr;
};

// The sample table of the medium (program text: CP932): a drawing management file of the drawings and their
// rasters, and the drawings, each referring to its rasters.
std::string table() {
    std::string rows = "edition\tH20_05\nmanage\tDRAWING/DRAWING.XML\tDOBOKU/DRAWING/H20_05\n"
                       "element\t共通情報/適用要領基準\t土木200805-01\nelement\t共通情報/対象工種-数値\t1\n";
    std::string drawings;
    for (int d = 1; d <= kDrawings; ++d) {
        const std::string name = formatString("D%06d", d);
        const std::string p = "element\t図面情報[" + std::to_string(d) + "]/";
        rows += p + "図面名\t平面図\n" + p + "図面ファイル名\t" + name + "Z.P21\n" + p + "作成者名\tA\n" + p + "図面番号\t" +
                std::to_string(d) + "\n" + p + "図面種類\t平面図\n" + p + "尺度\t1:500\n" + p + "対象工種-数値\t1\n" + p +
                "SAFファイル名\t0\n" + p + "ラスタファイル数\t" + std::to_string(kRasters) + "\n";
        drawings += "sxf\tDRAWING/" + name + "Z.P21\t3.0";
        for (int r = 1; r <= kRasters; ++r) {
            // serials 1 to 9, then one that breaks the rule: every rule of a raster name is run
            const std::string raster = name + std::to_string(r % 10) + ".TIF";
            rows += p + "ラスタファイル名[" + std::to_string(r) + "]\t" + raster + "\n";
            drawings += "\traster\t" + raster;
        }
        drawings += "\tlayer\tD-BMK\n";
    }
    return rows + drawings;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: SkizzoCBench <empty folder>\n");
        return 2;
    }
    const std::string folder = rz::programPath(argv[1]);
    Product product(folder);
    roroz_samples::SampleMedia media;
    const std::string medium = rz::join(folder, "medium");
    if (!media.readTable(rz::toUtf8(table())) || !media.write(product.masters, medium)) {
        std::fprintf(stderr, "the medium was not written: %s\n", media.error().c_str());
        return 1;
    }
    // one object per drawing record, its file the drawing on the medium
    const std::string management = rz::join(medium, "DRAWING/DRAWING.XML");
    XmlDOMDocument* document = XmlDocumentFactory::createDocument();
    if (!document->load(management, false)) {
        std::fprintf(stderr, "the drawing management file was not read\n");
        return 1;
    }
    ControlXmlFile control;
    control.setPath(management);
    control.setDomData(document);
    product.hierarchy->appendChild(product.objects->create(ROROZ_TYPE{kProduct, 0, ROLE_FOLDER}, 0), nullptr);
    const Xcs270XmlNodeList records = document->getDocument().getDocumentElement().getElementsByTagName("図面情報");
    std::vector<IRoroz*> drawings;
    std::vector<std::string> paths;
    for (int i = 0; i < records.getLength(); ++i) {
        IRoroz* object = product.objects->create(ROROZ_TYPE{kProduct, kDrawingKind, ROLE_REALFILE | ROLE_XMLDATA | ROLE_RELATE}, 0);
        control.setDataNode(object->getID(), records.item(i));
        auto& data = dynamic_cast<RorozXmlData&>(object->getRole(ROLE_XMLDATA));
        data.setControlFile(&control);
        data.setSectionType(kDrawingKind);
        product.hierarchy->appendChild(object, product.hierarchy->getRoot());
        const std::string path = rz::join(rz::join(medium, "DRAWING"), data.getData("図面ファイル名"));
        dynamic_cast<RorozRealFile&>(object->getRole(ROLE_REALFILE)).setOnlyPath(path);
        drawings.push_back(object);
        paths.push_back(path);
    }
    // the shipped items of the check
    const std::vector<moldo_test::Row> items = {
        {{"項目名", "SAFファイル名"}, {"チェックタイプ", "S"}, {"チェック条件データ", "2.0"}, {"チェック条件データ", "3.0"},
         {"チェック条件データ", "3.1"}, {"その他", "1"}, {"例外", "0"}, {"比較対象項目名", "図面ファイル名"},
         {"比較方法", "8"}, {"固定データ", "SAF"}, {"チェック対象", "3003"}},
        {{"項目名", "ラスタファイル名"}, {"チェックタイプ", "R"}, {"チェック条件データ", "3.0"}, {"チェック条件データ", "3.1"},
         {"その他", "9"}, {"桁数", "7-1"}, {"チェック対象項目名", "ラスタファイル数"}, {"比較対象項目名", "図面ファイル名"},
         {"比較方法", "7"}, {"固定データ", "TIF"}, {"チェック対象", "3003"}}};

    double ours = 1e30;
    double floor = 1e30;
    int read = 0;
    int32_t rasters = 0;
    for (int round = 0; round < kRounds; ++round) {
        floor = std::min(floor, bench::secondsOf([&] {
                             const moldo::DraftlinkLibrary library;
                             read = 0;
                             rasters = 0;
                             for (const std::string& path : paths) {
                                 moldo::DraftlinkLibrary::Drawing drawing;
                                 if (library.readDrawing(path, drawing) == 0) ++read;
                                 rasters += drawing.rasterCount;
                             }
                         }));
        ours = std::min(ours, bench::secondsOf([&] {
                            mlit_doboku_sekkei_drawing_H20_05::DrawingDataChecker checker(product.rule,
                                                                                         new CheckErrReporterImpl());
                            checker.setParam(moldo_test::makeParam(items));
                            for (IRoroz* drawing : drawings) checker.appentTarget(drawing);
                            checker.action();
                        }));
    }
    std::printf("%-58s ours %8.4f s  CHKSXF %8.4f s  ratio %5.2f  goal <= 1.2  %s\n",
                "check 109 on 1,000 drawings of ten rasters", ours, floor, ours / floor,
                ours / floor <= 1.2 ? "met" : "MISSED");
    std::printf("  drawings read %d of %zu, rasters %d\n", read, paths.size(), static_cast<int>(rasters));
    return 0;
}
