// The engine's benchmarks, run by hand: each measures our path and its floor in the same run and
// prints both with their ratio and the goal.
//     MoldoBench crc <empty folder>   CRC-32 of a 512 MiB file, of a 64 MiB text and of 10,000
//                                     small files, against 256 KiB reads and zlib's crc32
//     MoldoBench log <empty folder>   100,000 check reports against 100,000 system-log lines
//     MoldoBench convert <empty folder>  10,000 files converted by the worker stand-in and
//                                     attached, against plain local sockets and file moves; then
//                                     the client's CPU time while idle
//     MoldoBench sxf <empty folder>   a 100 MB P21 drawing with its raster marker on the last line:
//                                     detection against grep -F -c, the rewritten copy against
//                                     cat into a file; "ToJIS" of 1 MB of escaped text against
//                                     the platform's UTF-16 to CP932 conversion
//     MoldoBench views <empty folder>  the inspection view builder on trees of 5,000 and 20,000
//                                     files against creating and appending the same file nodes;
//                                     the drawing pack's browsing view on 5,000 and 20,000
//                                     drawings in 100 sub-folders against the engine's builder
//                                     (within 2 times at 5,000)
//     MoldoBench driver <empty folder>    check drivers on 5,000 and 20,000 records against
//                                         reading their values and making the same reports
//     MoldoBench listfile <empty folder>  list-file checks of 10,000 values against lookups
//                                         and scans of the list held in memory
//     MoldoBench last <empty folder>      the last checkers of 5,000 and 20,000 files
//     MoldoBench pdf <empty folder>       200 small PDFs through the PDF checker against
//                                         calling the PDF check library loaded once
//     MoldoBench reader <empty folder> a management file of 1k, 5k and 20k records with their files
//                                     read into the tree (against loading it alone; 20k within 5
//                                     times 5k), and the load of a 10 MB Shift_JIS management file
//                                     against xmllint --valid (time and peak memory)
//     MoldoBench unlisted <empty folder> two media of 1k, 5k and 20k files that no management file
//                                     lists, the second repeating the first: reading the second
//                                     against listing it into the work area (20k within 5 times 5k)
//     MoldoBench copy <empty folder>  the copy phase of a copy reading against cp -r of the same
//                                     medium: 5,000 files (about 600 MB) in 6 folders, 8,000 small
//                                     files in one folder (median of 6 rounds, each side first in 3, warm cache)
//     MoldoBench xslt <empty folder>   an inspection list of 10,000 files and 10,000 check records
//                                     built and written, then turned into HTML by KENSA.XSL
//                                     against xsltproc on the same files
//     MoldoBench delivery <empty folder>  a design delivery of 5,000 and 20,000 files (report and
//                                     photograph files listed in their management files) read and
//                                     checked by product 4003 on its shipped master, against cp -r
//                                     of the medium and xmllint --valid of its management files
//                                     (within 1.5 times; 20,000 within 4.5 times 5,000)
//     MoldoBench reading <empty folder>   the same deliveries of 100, 5,000, 20,000 and 100,000
//                                     files and 20,000 empty files read by a product of their own
//                                     against cp -r, xmllint and one read of every byte (100 files
//                                     within 3 times, the others within 1.8 times; 20,000 within
//                                     4.5 times 5,000, 100,000 within 5.5 times 20,000), with the
//                                     peak memory of the reading beside xmllint's (at most 4 KB per
//                                     file over the process's start at 100,000 files); and the
//                                     batch driver's whole run, from its start on new roots, on
//                                     the 100-file medium against the same floor, on new roots and
//                                     again on the same roots (the later start within 3 times)
//     MoldoBench driveronly <empty folder>  the 100-file floor and the batch driver's lines alone
//     MoldoBench reading100 <empty folder>  the 100-file case of reading and the batch driver on it
//     MoldoBench readingn <empty folder> <files>  one delivery of that many files of the above
//                                     against its floor
// The folder receives the test files (about 600 MiB for crc) and the product's per-user data.
#include "CheckBench.h"
#include "ConvertBench.h"
#include "DeliveryBench.h"
#include "ReaderBench.h"
#include "RegistIndexBench.h"
#include "ViewBench.h"
#include "XsltBench.h"

#include <moldo/CCrc32Static.h>
#include <moldo/CheckErrReporterImpl.h>
#include "SxfRecord.h"
#include <moldo/STEPFileReader.h>
#include <moldo/SXFutyConvKanjiC.h>

#include <tholm/DmObjectManager.h>
#include <tholm/DmRorozXmlData.h>
#include <tholm/DmSchemaMasterManager.h>

#include <brume/CoreMain.h>
#include <garnox/CommonFunction.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/LogPriority.h>
#include <garnox/LoggingManager.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozHasCadRefFile.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/SchemaMaster.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/WorkAreaManager.h>

#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>

#include <win32/fileapi.h>
#include <win32/handle.h>
#include <win32/path.h>
#include <win32/process.h>
#include <win32/sync.h>
#include <win32/text.h>

#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const size_t kFloorBlock = 256 * 1024;

void report(const char* what, double ours, double floor, double goal) {
    const double ratio = ours / floor;
    std::printf("%-44s ours %9.4f s  floor %9.4f s  ratio %5.2f  goal <= %.1f  %s\n", what, ours, floor, ratio, goal,
                ratio <= goal ? "met" : "MISSED");
}

double secondsOf(const std::function<void()>& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Our path and its floor measured in turns, the best run of each: the machine may be shared.
void compare(const char* what, const std::function<void()>& ours, const std::function<void()>& floor, int rounds,
             double goal) {
    double bestOurs = 1e30;
    double bestFloor = 1e30;
    for (int i = 0; i < rounds; ++i) {
        bestFloor = std::min(bestFloor, secondsOf(floor));
        bestOurs = std::min(bestOurs, secondsOf(ours));
    }
    report(what, bestOurs, bestFloor, goal);
}


// The floor: plain C reads of 256 KiB and zlib's crc32.
unsigned long floorCrc(const std::string& path) {
    std::FILE* file = std::fopen(rz::osPath(path).c_str(), "rb");
    if (file == nullptr) return 0;
    std::setvbuf(file, nullptr, _IONBF, 0);
    static std::vector<unsigned char> block(kFloorBlock);
    uLong crc = crc32(0, Z_NULL, 0);
    for (size_t got; (got = std::fread(block.data(), 1, block.size(), file)) > 0;) {
        crc = crc32(crc, block.data(), static_cast<uInt>(got));
    }
    std::fclose(file);
    return crc;
}

void writeBytes(const std::string& path, size_t size, unsigned int seed) {
    std::FILE* file = std::fopen(rz::osPath(path).c_str(), "wb");
    std::vector<char> block(1 << 20);
    for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>(1 + (i * 131 + seed) % 255);
    for (size_t left = size; left > 0;) {
        const size_t n = std::min(left, block.size());
        std::fwrite(block.data(), 1, n, file);
        left -= n;
    }
    std::fclose(file);
}

int crcBench(const std::string& folder) {
    typedef DWORD (*FileOperation)(const char*, DWORD&);
    const std::pair<const char*, FileOperation> operations[] = {
        {"FileCrc32Streams, 512 MiB", &CCrc32Static::FileCrc32Streams},
        {"FileCrc32Win32, 512 MiB", &CCrc32Static::FileCrc32Win32},
        {"FileCrc32Filemap, 512 MiB", &CCrc32Static::FileCrc32Filemap},
        {"FileCrc32Assembly, 512 MiB", &CCrc32Static::FileCrc32Assembly},
    };
    const std::string big = rz::join(folder, "BIG.BIN");
    writeBytes(big, size_t(512) << 20, 7);
    floorCrc(big);  // into the page cache
    for (const auto& op : operations) {
        DWORD crc = 0;
        compare(op.first, [&] { op.second(big.c_str(), crc); }, [&] { floorCrc(big); }, 5, 1.2);
        if (crc != floorCrc(big)) std::printf("%s: CRC differs\n", op.first);
    }
    DeleteFileA(big.c_str());

    std::string text(size_t(64) << 20, 'a');
    for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(1 + (i * 131) % 255);
    DWORD textCrc = 0;
    uLong zlibText = 0;
    compare("StringCrc32, 64 MiB", [&] { CCrc32Static::StringCrc32(text.c_str(), textCrc); },
            [&] { zlibText = crc32(0, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())); }, 9,
            1.2);
    if (textCrc != zlibText) std::printf("StringCrc32: CRC differs\n");

    const std::string small = rz::join(folder, "SMALL");
    rz::createFolderTree(small);
    std::vector<std::string> files;
    for (int i = 0; i < 10000; ++i) {
        files.push_back(rz::join(small, "F" + std::to_string(i) + ".BIN"));
        writeBytes(files.back(), 1024 + (static_cast<size_t>(i) * 7919) % 7169, static_cast<unsigned int>(i));
    }
    for (const std::string& file : files) floorCrc(file);
    compare(
        "FileCrc32Assembly, 10,000 files of 1-8 KiB",
        [&] {
            DWORD crc = 0;
            for (const std::string& file : files) CCrc32Static::FileCrc32Assembly(file.c_str(), crc);
        },
        [&] {
            for (const std::string& file : files) floorCrc(file);
        },
        5, 1.5);
    for (const std::string& file : files) DeleteFileA(file.c_str());
    RemoveDirectoryA(small.c_str());
    return 0;
}

int logBench(const std::string& folder) {
    // The product's per-user data (its master folder and Roroz.log) inside the given folder.
    setenv("XDG_DATA_HOME", rz::join(folder, "data").c_str(), 1);
    const unsigned int product = 4090;
    CoreMain* core = CoreMain::getInstance();
    core->setActiveProductID(product);
    rz::createFolderTree(CoreMain::getMasterPath(product));
    auto* logging = new LoggingManager(MANAGER_TYPE{product, 9});
    auto* objects = new ObjectManager(MANAGER_TYPE{product, 2});
    auto* workArea = new WorkAreaManager(MANAGER_TYPE{product, 7});
    core->appendManager(logging->getType(), logging);
    core->appendManager(objects->getType(), objects);
    core->appendManager(workArea->getType(), workArea);
    logging->initialize();
    workArea->initialize();
    workArea->initWorkArea(new Properties());
    workArea->getProperties().setProperty("WorkPath", MasterItem(rz::join(folder, "work")));
    IRoroz* object = objects->create(ROROZ_TYPE{product, 1205, 1}, 12);
    object->setName("DATA0001.CSV");

    const int count = 100000;
    Properties same;
    for (const char* key : {"CheckType", "ファイル名", "項目名", "要素内容", "評価", "メッセージ", "ObjectID"}) {
        same.setProperty(key, MasterItem(std::string("値")));
    }
    CheckErrReporterImpl reporter;
    compare(
        "100,000 createReport_XMLContents",
        [&] {
            for (int i = 0; i < count; ++i) reporter.createReport_XMLContents(object, Evaluation::Error, "件名", "値", "必須項目です。");
        },
        [&] {
            for (int i = 0; i < count; ++i) CommonFunction::generalLogging("データチェック結果", PRIORITY_ERROR, &same);
        },
        3, 1.5);
    for (RorozManager* manager : std::vector<RorozManager*>{workArea, objects, logging}) {
        core->appendManager(manager->getType(), nullptr);
        delete manager;
    }
    return 0;
}

// The drawing's new name comes from its ordering-documents record (SxfRecord.h).
void runProgram(const std::vector<std::string>& arguments, const std::string& output) {
    if (!output.empty()) DeleteFileA(output.c_str());
    HANDLE process = rz::startHiddenProgram(arguments, output);
    if (process == nullptr) {
        std::printf("cannot start %s\n", arguments[0].c_str());
        return;
    }
    WaitForSingleObject(process, INFINITE);
    CloseHandle(process);
}

int sxfBench(const std::string& folder) {
    setenv("XDG_DATA_HOME", rz::join(folder, "data").c_str(), 1);
    setenv("TMPDIR", folder.c_str(), 1);
    const unsigned int product = 4091;
    CoreMain* core = CoreMain::getInstance();
    core->setActiveProductID(product);
    rz::createFolderTree(CoreMain::getMasterPath(product));
    auto* objects = new DmObjectManager(MANAGER_TYPE{product, 16});
    auto* schemas = new sxf_test::FixedDmSchemaManager(MANAGER_TYPE{product, 19});
    core->appendManager(objects->getType(), objects);
    core->appendManager(schemas->getType(), schemas);
    const std::string schemaPath = rz::join(folder, "SCHEMAMST.XML");
    {
        std::FILE* file = std::fopen(rz::osPath(schemaPath).c_str(), "wb");
        std::fputs(sxf_test::schemaMasterXml(), file);
        std::fclose(file);
    }
    SchemaMaster schema(MASTER_TYPE{product, MASTER_SCHEMA});
    if (!schema.load(schemaPath, true)) {
        std::printf("schema master not loaded\n");
        return 1;
    }
    schemas->answer = &schema;
    std::unique_ptr<XmlDOMDocument> structure;
    objects->setMasterData(sxf_test::drawingStructRecord(structure));

    // 100 MB of P21 lines, the raster marker on the last one
    const std::string drawingPath = rz::join(folder, "BENCH.P21");
    {
        std::FILE* file = std::fopen(rz::osPath(drawingPath).c_str(), "wb");
        std::string block;
        size_t written = 0;
        for (int i = 0; written < (size_t(100) << 20); ++i) {
            char line[160];
            const int n = std::snprintf(line, sizeof line,
                                        "#%d=POLYLINE_FEATURE('2','1','1','1','1',%d,(0.,%d.5,120.25,%d.75),(3.,4.));\r\n",
                                        i + 10, i % 97, i, i % 1000);
            block.append(line, static_cast<size_t>(n));
            if (block.size() >= (1u << 20)) {
                std::fwrite(block.data(), 1, block.size(), file);
                written += block.size();
                block.clear();
            }
        }
        block += "#99999999=EXTERNALLY_DEFINED_HATCH('$$SXF_G_$$RASTER$$R0001.TIF',1);\r\n";
        std::fwrite(block.data(), 1, block.size(), file);
        std::fclose(file);
    }
    IRoroz* drawing = objects->create(ROROZ_TYPE{product, 500, 1 | 32}, 0);
    dynamic_cast<RorozRealFile&>(drawing->getRole(1)).setOnlyPath(drawingPath);
    dynamic_cast<DmRorozXmlData&>(drawing->getRole(32)).setData("新図面名", "D0PL001Z.P21");

    const std::string grepOut = rz::join(folder, "GREP.OUT");
    const std::string catOut = rz::join(folder, "CAT.OUT");
    runProgram({"/bin/cat", drawingPath}, catOut);  // into the page cache
    bool found = false;
    compare(
        "isIncludeRefFile, 100 MB P21 (floor grep -F -c)",
        [&] {
            STEPFileReader reader(drawing);
            found = reader.isIncludeRefFile();
        },
        [&] { runProgram({"/bin/grep", "-F", "-c", "$$RASTER$$", drawingPath}, grepOut); }, 5, 4.0);
    if (!found) std::printf("isIncludeRefFile: marker not found\n");
    bool written = false;
    STEPFileReader writer(drawing);
    writer.isIncludeRefFile();  // gives the drawing its raster role
    auto* rasterRole = dynamic_cast<RorozHasCadRefFile*>(&drawing->getRole(0x80000));
    compare(
        "write, 100 MB P21 (floor cat into a file)",
        [&] {
            // the former copy goes first, as cat's former output does
            if (!rasterRole->getCadTmpPath().empty()) DeleteFileA(rasterRole->getCadTmpPath().c_str());
            written = writer.write();
        },
        [&] { runProgram({"/bin/cat", drawingPath}, catOut); }, 5, 3.0);
    if (!written) std::printf("write failed\n");
    DeleteFileA(catOut.c_str());
    DeleteFileA(grepOut.c_str());

    // 1 MB of escaped text and the same characters in UTF-16
    std::u16string characters;
    std::string escapedText = "\\X2\\";
    unsigned int code = 0x889F;
    while (escapedText.size() < (1u << 20) - 4) {
        const std::string sjis{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
        std::u16string one;
        if (rz::cp932ToUtf16(sjis, one) && one.size() == 1) {
            characters += one;
            char group[5];
            std::snprintf(group, sizeof group, "%04X", static_cast<unsigned int>(one[0]));
            escapedText += group;
        }
        code = code >= 0x9872 ? 0x889F : code + 1;
    }
    escapedText += "\\X0\\";
    std::string ours;
    std::string floor;
    SXFutyConvKanjiC::ConvKanji("ToJIS", "\\X2\\3000\\X0\\", ours);  // the table is made once
    compare(
        "ToJIS, 1 MB of escaped text (floor UTF-16 to CP932)",
        [&] { SXFutyConvKanjiC::ConvKanji("ToJIS", escapedText, ours); },
        [&] { rz::utf16ToCp932(characters, floor); }, 9, 3.0);
    if (ours != floor) std::printf("ToJIS: the texts differ\n");

    core->appendManager(objects->getType(), nullptr);
    core->appendManager(schemas->getType(), nullptr);
    delete objects;
    delete schemas;
    DeleteFileA(drawingPath.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "crc") return crcBench(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "log") return logBench(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "convert") return convertBench(argv[2], STUB_APP_DIR);
    if (argc == 3 && std::string(argv[1]) == "sxf") return sxfBench(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "views") return viewBench(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "driver") return moldo_bench::driverBench(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "listfile") return moldo_bench::listFileBench(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "last") return moldo_bench::lastBench(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "pdf") return moldo_bench::pdfBench(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "reader") return reader_bench::run(argv[2], rz::absolutePath(argv[0]));
    if (argc == 3 && std::string(argv[1]) == "unlisted") return reader_bench::unlisted(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "copy") return reader_bench::copy(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "dmread") return reader_bench::dmread(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "xslt") return xslt_bench::run(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "dmindex") return regist_index_bench::run();
    if (argc == 3 && std::string(argv[1]) == "delivery") return delivery_bench::run(argv[2], rz::absolutePath(argv[0]));
    if (argc == 3 && std::string(argv[1]) == "reading") return delivery_bench::reading(argv[2], rz::absolutePath(argv[0]));
    if (argc == 3 && std::string(argv[1]) == "reading100")
        return delivery_bench::reading(argv[2], rz::absolutePath(argv[0]), true);
    if (argc == 3 && std::string(argv[1]) == "driveronly") return delivery_bench::driverOnly(argv[2]);
    if (argc == 4 && std::string(argv[1]) == "readingn") {
        return delivery_bench::readingOf(argv[2], rz::absolutePath(argv[0]),
                                         static_cast<unsigned int>(std::strtoul(argv[3], nullptr, 10)));
    }
    if (argc == 4 && std::string(argv[1]) == "readonce") return delivery_bench::readOnce(argv[2], argv[3]);
    if (argc == 4 && std::string(argv[1]) == "loadxml") return reader_bench::loadChild(argv[2], argv[3]);
    std::fprintf(stderr,
                 "usage: MoldoBench crc|log|convert|sxf|views|driver|listfile|last|pdf|reader|unlisted|copy|dmread|dmindex|xslt|delivery|reading|reading100|driveronly "
                 "<empty folder>\n       MoldoBench readingn <empty folder> <files>\n");
    return 2;
}
