// SkizzoBench <empty folder>: a drawing folder of the June 2004 edition with 2,000 drawings, each
// naming its raster (which lies beside it), and 2,000 files its management file does not list,
// read by the pack's two readers (management file, then what it leaves) and by the engine's two
// on the same rule, masters and medium, in the same run; and the records of a management file of
// 5,000 drawings checked by the pack's checkers of ids 5 (a facility code), 8 (declared work types
// and sub-folders), 102 (CAD names by work type) and 1 (repeated work types, drawing kinds) and by
// the engine's checkers of those ids on rows of the same number, in the same run. Prints both and
// their ratios.
#include <skizzob/CADNamingChecker0300.h>
#include <skizzob/CompareDrawingDataChecker.h>
#include <skizzob/FixedDrawingDataChecker.h>
#include <skizzob/IrregularImageReader.h>
#include <skizzob/ImageReader.h>
#include <skizzob/OverlapDrawingChecker.h>
#include <skizzob/Rule.h>

#include <sxf/SxfFixtures.h>

#include "BenchFiles.h"
#include "BenchPackProduct.h"
#include "BenchTiming.h"
#include "CheckRows.h"
#include "BenchRootItem.h"
#include "BenchWorkArea.h"

#include <moldo/CADNamingChecker.h>
#include <moldo/CheckErrReporterImpl.h>
#include <moldo/CompareDataChecker.h>
#include <moldo/FixedDataChecker.h>
#include <moldo/ImageReaderImpl.h>
#include <moldo/ImageReaderItem.h>
#include <moldo/IrregularImageReaderImpl.h>
#include <moldo/IrregularImageReaderItem.h>
#include <moldo/OverlapChecker.h>
#include <moldo/RulesFactoryImpl.h>
#include <moldo/SchemaMasterManagerImpl.h>

#include <brume/CoreMain.h>
#include <garnox/CheckerParam.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/ControlXmlManager.h>
#include <garnox/HierarchyManager.h>
#include <garnox/LoggingManager.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/NodeIterator.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SPEC_INFO.h>
#include <garnox/TreeNode.h>
#include <garnox/ViewHierarchyManager.h>
#include <garnox/WorkAreaManager.h>
#include <garnox/XmlFileInfoReader.h>

#include <win32/fileapi.h>
#include <win32/path.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using bench::readAll;
using bench::writeAll;

const char* const kSpecClass = "国土交通省/土木/設計";
const unsigned int kProduct = 4095;
const unsigned int kDrawings = 2000;
const unsigned int kUnlisted = 2000;
const unsigned int kCheckedDrawings = 5000;
const int kRounds = 5;
// the checks are short: more rounds to find their best
const int kCheckRounds = 15;

typedef BenchRootItem Job;

// The managers a reading needs besides a pack's, made first; the user data (and so the master
// folder) below the folder.
struct ReadingManagers {
    explicit ReadingManagers(const std::string& folder) {
        setenv("XDG_DATA_HOME", rz::join(folder, "data").c_str(), 1);
        controls = new ControlXmlManager(MANAGER_TYPE{kProduct, MANAGER_CONTROL_XML});
        views = new ViewHierarchyManager(MANAGER_TYPE{kProduct, MANAGER_VIEW_HIERARCHY});
        media = new MediaInfoManager(MANAGER_TYPE{kProduct, MANAGER_MEDIA_INFO});
    }
    std::vector<RorozManager*> all() const { return {controls, views, media}; }

    ControlXmlManager* controls;
    ViewHierarchyManager* views;
    MediaInfoManager* media;
};

// The managers of a reading for one product, its master folder holding the shipped master.
class Product : public ReadingManagers, public BenchPackProduct {
public:
    explicit Product(const std::string& folder)
        : ReadingManagers(folder),
          BenchPackProduct(kProduct, SHIPPED_MASTER_DIR, kSpecClass, ReadingManagers::all()),
          masterFolder(masters) {
        views->initialize();
        media->setMediaInfoRootPath(rz::join(folder, "mediainfo"));
        // the pack is linked: the rules factory finds it loaded and gives it the shipped masters
        rule = loadRule("DRAWING.XML", "H16_06", "2");
        if (dynamic_cast<mlit_doboku_sekkei_drawing_H16_06::Rule*>(rule) == nullptr) {
            std::fprintf(stderr, "the June 2004 drawing pack did not load\n");
            std::exit(1);
        }
    }

    // A fresh work area of medium 1 over the medium, made as a data-check reading makes it, and an
    // empty delivery tree with its root.
    void freshReading(const std::string& medium, const std::string& work) {
        benchWorkArea(*workArea, medium, work, kSpecClass, true, {"DRAWING.XML", "DRAW03.DTD"});
        controls->reInitialize();
        hierarchy->removeAll();
        objects->reInitialize();
        hierarchy->appendChild(objects->create(ROROZ_TYPE{kProduct, 0, ROLE_ROOTFOLDER | ROLE_REGURATIONFOLDER}, 0),
                               nullptr);
    }

    unsigned int count(unsigned int kind) const {
        RorozIDFilter filter(kind, true);
        NodeIterator walk(hierarchy->getRoot(), true, &filter);
        unsigned int found = 0;
        while (walk.getNext() != nullptr) ++found;
        return found;
    }

    std::string masterFolder;
    RuleImpl* rule = nullptr;
};

// The medium's DRAWING folder with the edition's DTD, and the start of its management file up to
// the end of the common information, which holds the lines given after 適用要領基準.
std::string drawingFolder(const std::string& folder, const std::string& masterFolder, const std::string& common) {
    const std::string drawings = rz::join(folder, "DRAWING");
    rz::createFolderTree(drawings);
    writeAll(rz::join(drawings, "DRAW03.DTD"), readAll(rz::join(masterFolder, "DOBOKU/DRAWING/H16_06/DRAW03.DTD")));
    return "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<!DOCTYPE drawingdata SYSTEM \"DRAW03.DTD\">\n"
           "<drawingdata DTD_version=\"03\">\n  <共通情報>\n    <適用要領基準>土木200406-01</適用要領基準>\n" +
           common + "  </共通情報>\n";
}

// The medium: DRAWING/DRAWING.XML listing the drawings D0000001.P21…, each with its raster
// D0000001.TIF beside it, and the unlisted files U00/F0000001.TXT…, a hundred to a folder.
std::string writeMedium(const std::string& folder, const std::string& masterFolder) {
    const std::string drawings = rz::join(folder, "DRAWING");
    std::string xml = drawingFolder(folder, masterFolder, "    <対象工種-数値>1</対象工種-数値>\n");
    char name[32];
    for (unsigned int i = 1; i <= kDrawings; ++i) {
        std::snprintf(name, sizeof(name), "D%07u", i);
        const std::string stem = name;
        xml += "  <図面情報>\n    <図面名>平面図</図面名>\n    <図面ファイル名>" + stem +
               ".P21</図面ファイル名>\n    <作成者名>株式会社高橋設計</作成者名>\n    <図面番号>" + std::to_string(i) +
               "</図面番号>\n    <図面種類>平面図</図面種類>\n    <尺度>1:500</尺度>\n    <対象工種-数値>1</対象工種-数値>\n"
               "  </図面情報>\n";
        fixture::P21 drawing;
        drawing.figure("$$RASTER$$" + stem + ".TIF", {drawing.line()});
        writeAll(rz::join(drawings, stem + ".P21"), drawing.str());
        writeAll(rz::join(drawings, stem + ".TIF"), "II*\0");
    }
    xml += "</drawingdata>\n";
    writeAll(rz::join(drawings, "DRAWING.XML"), xml);
    for (unsigned int i = 1; i <= kUnlisted; ++i) {
        std::snprintf(name, sizeof(name), "U%02u/F%07u.TXT", i / 100, i);
        writeAll(rz::join(drawings, name), "x");
    }
    return folder;
}

// One reading of the drawing folder: the reader of the management file, then the irregular
// reader below the node it made.
double readOnce(Product& product, const std::string& medium, const std::string& work, ImageReaderImpl* reader,
                IrregularImageReaderImpl* irregular) {
    product.freshReading(medium, work);
    const std::string xml = rz::join(rz::join(medium, "DRAWING"), "DRAWING.XML");
    reader->setXmlPath(xml);
    reader->setMediaNum(1);
    XmlFileInfoReader header(xml);
    XMLFILE_INFO info;
    if (header.getXmlFileInfo(info)) reader->setXmlInfo(info);
    return bench::secondsOf([&] {
        Job job;
        auto* item = new ImageReaderItem(&job, reader, 0);
        job.children().push_back(item);
        job.buildChildren(job.children());
        if (!job.action()) std::fprintf(stderr, "the management file was not read\n");
        irregular->setSpecNode(reader->getSpecNode());
        irregular->setMediaNum(1);
        Job rest;
        rest.children().push_back(new IrregularImageReaderItem(&rest, irregular, 0));
        rest.buildChildren(rest.children());
        if (!rest.action()) std::fprintf(stderr, "the unlisted files were not read\n");
    });
}

// The management file of the checks: the standard's work type 1 and the added 101 declared (101
// also as added) with the sub-folder SUB1; each drawing of work type 1 with a CAD name of kind PL,
// the added kind GE (one of work type 1), a facility code in 予備 and every other one in SUB1.
// Nothing in it is a finding for either side's rows.
std::string writeCheckedMedium(const std::string& folder, const std::string& masterFolder) {
    const std::string drawings = rz::join(folder, "DRAWING");
    std::string xml = drawingFolder(folder, masterFolder,
                                    "    <対象工種-数値>1</対象工種-数値>\n    <対象工種-数値>101</対象工種-数値>\n"
                                    "    <追加対象工種>\n      <追加対象工種-数値>101</追加対象工種-数値>\n"
                                    "      <追加対象工種-名称>護岸付帯工</追加対象工種-名称>\n    </追加対象工種>\n"
                                    "    <サブフォルダ>\n      <追加サブフォルダ名称>SUB1</追加サブフォルダ名称>\n    </サブフォルダ>\n");
    char name[32];
    for (unsigned int i = 1; i <= kCheckedDrawings; ++i) {
        std::snprintf(name, sizeof(name), "D%cPL%03uZ.P21", "0123456789"[i % 10], i % 1000);
        xml += "  <図面情報>\n    <図面名>平面図</図面名>\n    <図面ファイル名>" + std::string(name) +
               "</図面ファイル名>\n    <作成者名>株式会社高橋設計</作成者名>\n    <図面番号>" + std::to_string(i) +
               "</図面番号>\n    <図面種類>平面図</図面種類>\n    <尺度>1:500</尺度>\n    <対象工種-数値>1</対象工種-数値>\n"
               "    <追加図面種類>\n      <追加図面種類-略語>GE</追加図面種類-略語>\n"
               "      <追加図面種類-概要>一般図</追加図面種類-概要>\n    </追加図面種類>\n" +
               std::string(i % 2 == 0 ? "    <格納サブフォルダ>SUB1</格納サブフォルダ>\n" : "") +
               "    <予備>8111000016007A123</予備>\n  </図面情報>\n";
    }
    xml += "</drawingdata>\n";
    writeAll(rz::join(drawings, "DRAWING.XML"), xml);
    rz::createFolderTree(rz::join(drawings, "SUB1"));
    return folder;
}

typedef std::vector<moldo_test::Row> Rows;

// A side of the checks: its checker classes of ids 5, 8 and 102 (made for each drawing, as the
// rule checker makes them) and 1 (one for the run), each with its rows.
struct CheckSide {
    std::function<IDataChecker*(IRule*, CheckErrReporter*)> fixed, compare, naming;
    std::function<IDataLastChecker*(IRule*, CheckErrReporter*)> overlap;
    Rows fixedRows, compareRows, namingRows, overlapRows;
};

// The drawings and the management file's object of the reading, in tree order.
std::vector<IRoroz*> objectsOf(Product& product, unsigned int kind) {
    std::vector<IRoroz*> found;
    RorozIDFilter filter(kind, true);
    NodeIterator walk(product.hierarchy->getRoot(), true, &filter);
    for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) found.push_back(node->getReference());
    return found;
}

double checkOnce(Product& product, const CheckSide& side, unsigned int& reports) {
    const std::vector<IRoroz*> drawings = objectsOf(product, 3003);
    const std::vector<IRoroz*> management = objectsOf(product, 3001);
    const double seconds = bench::secondsOf([&] {
        const auto run = [&](const std::function<IDataChecker*(IRule*, CheckErrReporter*)>& make, const Rows& rows,
                             IRoroz* object) {
            std::unique_ptr<IDataChecker> checker(make(product.rule, new CheckErrReporterImpl()));
            checker->setParam(moldo_test::makeParam(rows));
            if (!checker->check(object)) ++reports;
        };
        for (IRoroz* object : management) run(side.compare, side.compareRows, object);
        for (IRoroz* object : drawings) {
            run(side.fixed, side.fixedRows, object);
            run(side.compare, side.compareRows, object);
            run(side.naming, side.namingRows, object);
        }
        std::unique_ptr<IDataLastChecker> overlap(side.overlap(product.rule, new CheckErrReporterImpl()));
        overlap->setParam(moldo_test::makeParam(side.overlapRows));
        for (IRoroz* object : management) overlap->appentTarget(object);
        for (IRoroz* object : drawings) overlap->appentTarget(object);
        overlap->action();
    });
    return seconds;
}

template <class Checker>
std::function<IDataChecker*(IRule*, CheckErrReporter*)> maker() {
    return [](IRule* rule, CheckErrReporter* reporter) -> IDataChecker* { return new Checker(rule, reporter); };
}

}  // namespace

int main(int argc, char** argv) {
    // a side named after the folder reads alone, for a profiler
    const std::string only = argc == 3 ? argv[2] : std::string();
    if ((argc != 2 && argc != 3) || (argc == 3 && only != "ours" && only != "engine")) {
        std::fprintf(stderr, "usage: SkizzoBench <empty folder> [ours|engine]\n");
        return 2;
    }
    const std::string folder = rz::programPath(argv[1]);
    Product product(folder);
    const std::string medium = writeMedium(rz::join(folder, "medium"), product.masterFolder);
    double ours = 1e30;
    double floor = 1e30;
    unsigned int oursRasters = 0;
    unsigned int oursOutside = 0;
    unsigned int floorOutside = 0;
    for (int round = 0; round < (only.empty() ? kRounds : 1); ++round) {
        // the best of alternating fresh readings: the machine may be shared
        const std::string tag = std::to_string(round);
        if (only != "ours") {
            floor = std::min(floor, readOnce(product, medium, rz::join(folder, "engine" + tag),
                                             new ImageReaderImpl(product.rule), new IrregularImageReaderImpl(product.rule)));
            floorOutside = product.count(999001);
        }
        if (only != "engine") {
            ours = std::min(ours, readOnce(product, medium, rz::join(folder, "ours" + tag),
                                           new mlit_doboku_sekkei_drawing_H16_06::ImageReader(product.rule),
                                           new mlit_doboku_sekkei_drawing_H16_06::IrregularImageReader(product.rule)));
            oursRasters = product.count(3100);
            oursOutside = product.count(999001);
        }
    }
    std::printf("%-58s ours %8.4f s  engine %8.4f s  ratio %5.2f  goal <= 1.5  %s\n",
                "drawing folder, 2,000 drawings + rasters, 2,000 unlisted", ours, floor, ours / floor,
                ours / floor <= 1.5 ? "met" : "MISSED");
    std::printf("  ours: %u rasters, %u files outside; engine: %u files outside\n", oursRasters, oursOutside,
                floorOutside);

    // the checks: one reading of the management file, then each side on its objects
    writeAll(rz::join(product.masterFolder, "DOBOKU/DRAWING/CODE/FACILITY.TXT"), "8111000016007A123\r\n");
    const std::string checked = writeCheckedMedium(rz::join(folder, "checked"), product.masterFolder);
    readOnce(product, checked, rz::join(folder, "checkwork"), new mlit_doboku_sekkei_drawing_H16_06::ImageReader(product.rule),
             new mlit_doboku_sekkei_drawing_H16_06::IrregularImageReader(product.rule));
    namespace B = mlit_doboku_sekkei_drawing_H16_06;
    const std::string list = "DOBOKU/DRAWING/CODE/FACILITY.TXT";
    const Rows naming = {{{"項目名", "図面ファイル名"}, {"命名規則", "anbbmmmk"}, {"mmm", "N"}, {"チェック対象", "3003"}}};
    CheckSide pack;
    pack.fixed = maker<B::FixedDrawingDataChecker>();
    pack.compare = maker<B::CompareDrawingDataChecker>();
    pack.naming = maker<B::CADNamingChecker0300>();
    pack.overlap = [](IRule* rule, CheckErrReporter* reporter) -> IDataLastChecker* {
        return new B::OverlapDrawingChecker(rule, reporter);
    };
    pack.fixedRows = {{{"項目名", "予備"}, {"チェックタイプ", "SC"}, {"発注者コード", list}, {"水系路線", list},
                       {"固定データ", "A"}, {"チェック対象", "3003"}}};
    pack.compareRows = {
        {{"チェック対象項目名", "追加対象工種-数値"}, {"比較対象項目名", "対象工種-数値"}, {"比較方法", "ER"},
         {"数値下限", "100"}, {"数値上限", "999"}, {"チェック対象", "3001"}},
        {{"チェック対象項目名", "対象工種-数値"}, {"比較対象項目名", "対象工種-数値"}, {"比較方法", "E"}, {"チェック対象", "3003"}},
        {{"チェック対象項目名", "格納サブフォルダ"}, {"比較対象項目名", "追加サブフォルダ名称"}, {"比較方法", "E"}, {"チェック対象", "3003"}}};
    pack.namingRows = naming;
    pack.overlapRows = {{{"項目名", "対象工種-数値"}, {"チェックタイプ", "R"}, {"チェック対象", "3001"}},
                        {{"項目名", "追加図面種類-略語"}, {"チェックタイプ", "DRK"}, {"チェック対象", "3003"}}};
    // the engine's checkers on rows of its own kinds, as many, which the same records pass
    CheckSide engine;
    engine.fixed = maker<FixedDataChecker>();
    engine.compare = maker<CompareDataChecker>();
    engine.naming = maker<CADNamingChecker>();
    engine.overlap = [](IRule* rule, CheckErrReporter* reporter) -> IDataLastChecker* { return new OverlapChecker(rule, reporter); };
    engine.fixedRows = {{{"項目名", "予備"}, {"チェックタイプ", "F"}, {"ファイル", list}, {"チェック対象", "3003"}}};
    engine.compareRows = {
        {{"チェック対象項目名", "適用要領基準"}, {"比較対象項目名", "適用要領基準"}, {"比較方法", "E"}, {"チェック対象", "3001"}},
        {{"チェック対象項目名", "対象工種-数値"}, {"比較対象項目名", "対象工種-数値"}, {"比較方法", "E"}, {"チェック対象", "3003"}},
        {{"チェック対象項目名", "図面番号"}, {"比較対象項目名", "図面番号"}, {"比較方法", "E"}, {"チェック対象", "3003"}}};
    engine.namingRows = naming;
    engine.overlapRows = {{{"項目名", "適用要領基準"}, {"チェックタイプ", "R"}, {"チェック対象", "3001"}},
                          {{"項目名", "追加図面種類-略語"}, {"チェックタイプ", "DRK"}, {"チェック対象", "3003"}}};
    double oursChecks = 1e30, engineChecks = 1e30;
    unsigned int oursFailed = 0, engineFailed = 0;
    for (int round = 0; round < (only.empty() ? kCheckRounds : 1); ++round) {
        unsigned int failed = 0;
        if (only != "ours") engineChecks = std::min(engineChecks, checkOnce(product, engine, failed));
        engineFailed = failed;
        failed = 0;
        if (only != "engine") oursChecks = std::min(oursChecks, checkOnce(product, pack, failed));
        oursFailed = failed;
    }
    std::printf("%-58s ours %8.4f s  engine %8.4f s  ratio %5.2f  goal <= 1.3  %s\n",
                "checks 5, 8, 102, 1 on 5,000 drawing records", oursChecks, engineChecks, oursChecks / engineChecks,
                oursChecks / engineChecks <= 1.3 ? "met" : "MISSED");
    std::printf("  checks that failed: ours %u, engine %u (of %u)\n", oursFailed, engineFailed,
                3 * kCheckedDrawings + 1);
    return 0;
}
