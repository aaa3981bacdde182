/*
 * Times the image readers on media it writes itself under a given folder and prints each result
 * beside a floor: a bare XML load, xmllint, cp -r or the plain listing of a medium. Most
 * benchmarks keep the best of several fresh rounds, while the copy benchmark takes a median. One
 * measurement crosses processes: loadBench starts this program again with loadxml, and the number
 * loadChild prints comes back through a text file. Setup and checks stay outside the timed lambdas
 * wherever they would blur the figure. A failed step or a missed goal shows only as printed text,
 * since the entry functions other than loadChild return 0.
 */
#include "ReaderBench.h"

#include "BenchManagers.h"
#include "BenchRootItem.h"
#include "BenchTiming.h"
#include "MiniProduct.h"

#include <moldo/BranchItem.h>
#include <moldo/DmImageReaderImpl.h>
#include <moldo/ImageOperator.h>
#include <moldo/ImageReaderImpl.h>
#include <moldo/RootItem.h>
#include <moldo/RuleImpl.h>
#include <moldo/RulesFactoryImpl.h>

#include <brume/CoreMain.h>
#include <brume/IMaster.h>
#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/ControlXmlManager.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/LoggingManager.h>
#include <garnox/NodeIterator.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SchemaMaster.h>
#include <garnox/WorkAreaManager.h>
#include <garnox/XmlFileInfoReader.h>
#include <quenta/XmlDOMDocument.h>
#include <tholm/DmHierarchyManager.h>
#include <tholm/DmLoggingManager.h>
#include <tholm/DmObjectManager.h>
#include <tholm/DmSchemaMasterManager.h>
#include <tholm/DmWorkAreaManager.h>
#include <quenta/XmlDocumentFactory.h>

#include <win32/fileapi.h>
#include <win32/handle.h>
#include <win32/path.h>
#include <win32/process.h>
#include <win32/sync.h>
#include <win32/text.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace reader_bench {

namespace {

using bench::runProgram;
using bench::secondsOf;

using moldo_mini::kSpecClass;
using Product = moldo_mini::MiniProduct;
using ReaderItem = moldo_mini::MiniReaderItem;
// Root for the benchmarks that push one reader item in by hand. The ones that go through
// ImageOperator define job classes of their own below.
typedef BenchRootItem Job;

// A medium with INDEX_T.XML of `records` records (about 150 bytes each), its DTD and,
// when asked, one small file per record in DATA.
std::string writeMedium(const std::string& folder, unsigned int records, bool files) {
    rz::createFolderTree(rz::join(folder, "DATA"));
    // The DTD goes through fromUtf8 before it is written, but the XML text below is written byte
    // for byte. The string literals must therefore already reach the program in the encoding that
    // the XML declaration names.
    std::string dtd;
    rz::readWholeFile(rz::join(MINI_GUIDELINE_DIR, "master/MINI/INDEX_T.DTD"), dtd);
    rz::writeFileAtomic(rz::join(folder, "INDEX_T.DTD"), rz::fromUtf8(dtd));
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<!DOCTYPE minidata SYSTEM \"INDEX_T.DTD\">\r\n"
        "<minidata DTD_version=\"01\">\r\n  <基礎情報>\r\n    <件名>小型試験業務</件名>\r\n    <発注年度>2024</発注年度>\r\n"
        "    <作成日>2024-05-01</作成日>\r\n    <適用要領基準>小型試験要領202404</適用要領基準>\r\n  </基礎情報>\r\n";
    // A record is these three fixed pieces with the number and the file name between them. The
    // first piece stops in the middle of the data name so that the number completes it, which
    // keeps every name different.
    const std::string open = "  <データ情報>\r\n    <データ名称>測定結果一覧その";
    const std::string middle = "</データ名称>\r\n    <データファイル名>";
    const std::string close =
        "</データファイル名>\r\n    <データ区分>測定</データ区分>\r\n  </データ情報>\r\n";
    char name[32];
    for (unsigned int i = 1; i <= records; ++i) {
        // Record 12 gives D0000012.CSV. The width is only a minimum, but even a ten-digit number
        // makes 15 characters, well inside the buffer.
        std::snprintf(name, sizeof(name), "D%07u.CSV", i);
        xml += open + std::to_string(i) + middle + name + close;
        if (files) {
            std::FILE* file = std::fopen(rz::osPath(rz::join(rz::join(folder, "DATA"), name)).c_str(), "wb");
            if (file != nullptr) {
                std::fputs("1,2,3\r\n", file);
                std::fclose(file);
            }
        }
    }
    xml += "</minidata>\r\n";
    rz::writeFileAtomic(rz::join(folder, "INDEX_T.XML"), xml);
    return folder;
}

// (1) Reading time against the number of records.
void recordsBench(const std::string& folder) {
    Product product(folder, 4091);
    const unsigned int sizes[] = {1000, 5000, 20000};
    double best[3] = {0, 0, 0};
    std::printf("%-44s %9s %9s %7s\n", "management file", "ours s", "load s", "ratio");
    for (int s = 0; s < 3; ++s) {
        const std::string medium = writeMedium(rz::join(folder, "medium" + std::to_string(sizes[s])), sizes[s], true);
        // Both start far above any real time, so the first round always replaces them. The
        // smallest of the three rounds is kept because disturbance from outside can only add time.
        double ours = 1e30;
        double floor = 1e30;
        for (int round = 0; round < 3; ++round) {
            // Each round gets a work folder of its own, such as work5000-1, so no round finds what
            // an earlier one left. Making it is not part of either time.
            const std::string xml = product.workAreaOver(
                medium, rz::join(folder, "work" + std::to_string(sizes[s]) + "-" + std::to_string(round)));
            // The floor is a bare document load of the very file our reader gets next. What ours
            // adds to it is the cost of everything the reading does beyond parsing.
            floor = std::min(floor, secondsOf([&] {
                std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
                if (!document->load(xml, true)) std::fprintf(stderr, "the file does not load\n");
            }));
            // Tree, job and reader are made before the clock starts, so the time below covers only
            // building the children and running them.
            product.newTree();
            Job job;
            job.children().push_back(new ReaderItem(&job, product.newReader(xml)));
            ours = std::min(ours, secondsOf([&] {
                job.buildChildren(job.children());
                if (!job.action()) std::fprintf(stderr, "the reading failed\n");
            }));
        }
        best[s] = ours;
        std::printf("%-44s %9.4f %9.4f %7.2f\n",
                    ("read, " + std::to_string(sizes[s]) + " records with their files").c_str(), ours, floor, ours / floor);
    }
    // From 5,000 to 20,000 is four times the records, so a reading that grows linearly gives about
    // 4.0 and a quadratic one about 16. The goal of 5.0 leaves room for noise but not for a hidden
    // search per record. Times of 0.20 s and 0.84 s give 4.2, which is met.
    const double scale = best[2] / best[1];
    std::printf("%-44s ratio %5.2f  goal <= 5.0  %s\n", "time(20k) / time(5k)", scale, scale <= 5.0 ? "met" : "MISSED");
}

// The medium's file beside its DTD as xmllint can read it. xmllint takes a DTD without a text
// declaration for UTF-8: given the Shift_JIS DTD of the medium it stops reading the DTD at its
// first line and validates nothing, which makes no floor for a validated load.
std::string floorCopy(const std::string& folder, const std::string& medium) {
    // The copy always lands in a subfolder named floor, so callers that keep several media apart
    // must pass a different folder for each, as dmReadBench does per size. DATA is left out
    // because xmllint needs only the XML and the DTD its DOCTYPE names beside it.
    const std::string copy = rz::join(folder, "floor");
    rz::createFolderTree(copy);
    std::string xml;
    std::string dtd;
    rz::readWholeFile(rz::join(medium, "INDEX_T.XML"), xml);
    rz::readWholeFile(rz::join(medium, "INDEX_T.DTD"), dtd);
    rz::writeFileAtomic(rz::join(copy, "INDEX_T.XML"), xml);
    // The text declaration must be the very first bytes of the DTD, hence it is put in front and
    // the rest stays unchanged.
    rz::writeFileAtomic(rz::join(copy, "INDEX_T.DTD"), "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n" + dtd);
    return copy;
}

// (2) The load of a 10 MB file in a child of ours beside xmllint validating the same file.
void loadBench(const std::string& folder, const std::string& self) {
    // 70,000 records at about 150 bytes come to some 10 MB. No data files are written, since only
    // the load of the XML is timed here.
    const std::string medium = writeMedium(rz::join(folder, "big"), 70000, false);
    const std::string lintMedium = floorCopy(folder, medium);
    const int64_t size = rz::fileSize(rz::join(medium, "INDEX_T.XML"));
    double ours = 1e30;
    double floor = 1e30;
    size_t oursPeak = 0;
    size_t floorPeak = 0;
    for (int round = 0; round < 3; ++round) {
        const std::string out = rz::join(folder, "child" + std::to_string(round) + ".txt");
        // the peaks come from the resource timer: a child's as this process sees it holds this
        // process's own peak too
        const std::string peakFile = rz::join(folder, "peak" + std::to_string(round) + ".txt");
        // The command started is the peak timer with our program inside it, and the program's
        // standard output goes to the round's text file. Each round hands the child a folder of
        // its own to work in.
        HANDLE child = rz::startHiddenProgram(
            bench::underPeakTimer(peakFile,
                                  {self, "loadxml", rz::join(folder, "child" + std::to_string(round)), medium}),
            out);
        // Without a child there is nothing to compare, so the whole benchmark ends here and prints
        // no result lines.
        if (child == nullptr) return;
        WaitForSingleObject(child, INFINITE);
        CloseHandle(child);
        const size_t childPeak = bench::peakOfTimer(peakFile);
        std::string text;
        rz::readWholeFile(out, text);
        const double seconds = std::atof(text.c_str());
        if (seconds <= 0) std::fprintf(stderr, "the child did not load the file: %s\n", text.c_str());
        ours = std::min(ours, seconds);
        // The peak starts at 0, and a minimum against 0 would stay 0, so round 0 assigns and only
        // later rounds compare.
        oursPeak = round == 0 ? childPeak : std::min(oursPeak, childPeak);

        // This clock covers the start and exit of the xmllint process too, while the child's
        // figure is taken inside it around isLoadXml alone. Keep that in mind when reading the
        // ratio.
        const auto start = std::chrono::steady_clock::now();
        HANDLE lint = rz::startHiddenProgram({XMLLINT_PROGRAM, "--valid", "--noout", rz::join(lintMedium, "INDEX_T.XML")});
        if (lint == nullptr) return;
        WaitForSingleObject(lint, INFINITE);
        floor = std::min(floor, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // Preset to 1 so that an exit code that cannot be fetched counts as a failed validation.
        // It has to be read before the handle is closed.
        DWORD exitCode = 1;
        GetExitCodeProcess(lint, &exitCode);
        CloseHandle(lint);
        if (exitCode != 0) std::fprintf(stderr, "xmllint did not validate the file: no floor\n");
        // The peak comes from an extra run of xmllint, so the timer around it never touches the
        // timed runs. One round is enough for it, as the file does not change.
        if (round == 0)
            floorPeak = bench::peakOfProgram(rz::join(folder, "lintpeak.txt"), {XMLLINT_PROGRAM, "--valid", "--noout",
                                                                                rz::join(lintMedium, "INDEX_T.XML")});
    }
    const double ratio = ours / floor;
    std::printf("%-44s ours %9.4f s  floor %9.4f s  ratio %5.2f  goal <= 4.0  %s\n",
                ("isLoadXml, " + std::to_string(size / 1000000) + " MB Shift_JIS").c_str(), ours, floor, ratio,
                ratio <= 4.0 ? "met" : "MISSED");
    // Both peaks are turned into doubles first, since dividing the integers would cut 1.9 down to
    // 1. They are printed in units of 1,048,576 bytes, whereas the file size above is in millions
    // of bytes.
    const double memory = static_cast<double>(oursPeak) / static_cast<double>(floorPeak);
    std::printf("%-44s ours %7.1f MB  floor %7.1f MB  ratio %5.2f  goal <= 2.0  %s\n", "peak memory (process)",
                oursPeak / 1048576.0, floorPeak / 1048576.0, memory, memory <= 2.0 ? "met" : "MISSED");
}

// The reading job of a delivery, one medium at a time.
class UnlistedJob : public ImageOperator {
public:
    using ImageOperator::ImageOperator;
    // False when no child was built or when the action failed; with no children the action is not
    // run at all. unlistedBench calls this for medium 1 and then medium 2 on one object, so the
    // second reading starts from whatever the job kept of the first.
    bool readMedium(unsigned int medium) {
        m_mediaNum = medium;
        return buildChildren(m_children) > 0 && action();
    }
};

// `files` small files that no management file lists, a hundred to a folder.
void writeUnlisted(const std::string& folder, unsigned int files) {
    char name[64];
    for (unsigned int i = 0; i < files; ++i) {
        // The folder is made when its first file comes up, so it exists before any file is opened
        // in it. File 250 becomes U00002/F0000250.TXT, and folder U00002 was made at file 200.
        if (i % 100 == 0) {
            std::snprintf(name, sizeof(name), "U%05u", i / 100);
            rz::createFolderTree(rz::join(folder, name));
        }
        std::snprintf(name, sizeof(name), "U%05u/F%07u.TXT", i / 100, i);
        std::FILE* file = std::fopen(rz::osPath(rz::join(folder, name)).c_str(), "wb");
        if (file != nullptr) {
            std::fputs("x", file);
            std::fclose(file);
        }
    }
}

// Counts by walking the whole tree from its root, so the cost grows with the tree and callers keep
// it out of their timed parts. It serves the product's tree and the Dm tree alike.
unsigned int treeSize(HierarchyManager& hierarchy) {
    NodeIterator walk(hierarchy.getRoot(), true, nullptr);
    unsigned int count = 0;
    while (walk.getNext() != nullptr) ++count;
    return count;
}

// (3) A second medium that repeats every file of the first, none of them listed: its reading
// against the listing of the same medium into the work area, and how it grows with the files.
void unlistedBench(const std::string& folder) {
    Product product(folder, 4093);
    const unsigned int sizes[] = {1000, 5000, 20000};
    double best[3] = {0, 0, 0};
    double floors[3] = {0, 0, 0};
    std::printf("%-44s %9s %9s %7s\n", "unlisted files, medium 2", "ours s", "list s", "ratio");
    for (int s = 0; s < 3; ++s) {
        const std::string tag = std::to_string(sizes[s]);
        const std::string first = rz::join(folder, "unlisted" + tag + "-1");
        const std::string second = rz::join(folder, "unlisted" + tag + "-2");
        // The same call for both folders gives the same relative names and contents, which is what
        // makes medium 2 a pure repeat of medium 1.
        writeUnlisted(first, sizes[s]);
        writeUnlisted(second, sizes[s]);
        // the best of five fresh readings: the machine may be shared
        double ours = 1e30;
        double floor = 1e30;
        double firstSeconds = 0;
        unsigned int objectsAfterFirst = 0;
        for (int round = 0; round < 5; ++round) {
            product.workArea->initWorkArea(new Properties());
            // The reference is taken after initWorkArea so that it belongs to the set installed
            // for this round, not to the one of the round before.
            Properties& settings = product.workArea->getProperties();
            const std::string work = rz::join(folder, "unlistedwork" + tag + "-" + std::to_string(round));
            settings.setProperty("WorkPath", MasterItem(work));
            settings.setProperty("SpecClass", MasterItem(std::string("基準外/基準外/基準外")));
            settings.setProperty("SpecKey", MasterItem(std::string("default")));
            settings.setProperty("MediaMaxNum", MasterItem(std::string("2")));
            settings.setProperty("DataCheck", MasterItem(std::string("0")));
            std::list<std::string> none;
            // Points the settings at one medium and then lists it into the work area.
            // constructWorkArea gets only an empty list, so the medium has to be named in the
            // settings before the call. For medium 2 the properties changed are ImagePath,
            // ImagePathDisk2 and MediaNum.
            auto medium = [&](unsigned int number, const std::string& path) {
                settings.setProperty("ImagePath", MasterItem(path));
                settings.setProperty("ImagePathDisk" + std::to_string(number), MasterItem(path));
                settings.setProperty("MediaNum", MasterItem(number));
                if (!product.workArea->constructWorkArea(none)) std::fprintf(stderr, "the work area could not be made\n");
            };
            product.newTree(ROLE_ROOTFOLDER | ROLE_REGURATIONFOLDER);
            medium(1, first);
            // The job keeps working with these settings: the later call for medium 2 changes the
            // same object, and the job is not made again.
            UnlistedJob job(&settings);
            firstSeconds = secondsOf([&] {
                if (!job.readMedium(1)) std::fprintf(stderr, "medium 1 was not read\n");
            });
            objectsAfterFirst = treeSize(*product.hierarchy);
            // A lower bound only, because the tree may hold folders besides the files. For 1,000
            // files any count from 1,000 up passes.
            if (objectsAfterFirst < sizes[s]) {
                std::fprintf(stderr, "medium 1 registered only %u objects\n", objectsAfterFirst);
            }
            // This listing is both the floor and the setup that readMedium(2) needs, so it must
            // stay ahead of the reading.
            floor = std::min(floor, secondsOf([&] { medium(2, second); }));
            ours = std::min(ours, secondsOf([&] {
                if (!job.readMedium(2)) std::fprintf(stderr, "medium 2 was not read\n");
            }));
            // Medium 2 brings no new name, so the count must be the same as after medium 1. Any
            // growth means that repeated files were registered a second time and the time measured
            // is for different work.
            if (treeSize(*product.hierarchy) != objectsAfterFirst) {
                std::fprintf(stderr, "medium 2 registered %u objects anew\n",
                             treeSize(*product.hierarchy) - objectsAfterFirst);
            }
        }
        best[s] = ours;
        floors[s] = floor;
        // The two figures in brackets come from the last of the five rounds, while the times
        // before them are the best over all rounds.
        std::printf("%-44s %9.4f %9.4f %7.2f   (medium 1: %.4f s, %u objects)\n",
                    ("read medium 2, " + tag + " repeated files").c_str(), ours, floor, ours / floor, firstSeconds,
                    objectsAfterFirst);
    }
    // The growth of the listing is printed beside ours. If both rise alike, the file system is the
    // cause rather than the reader.
    const double scale = best[2] / best[1];
    std::printf("%-44s ratio %5.2f  goal <= 5.0  %s  (listing alone: %.2f)\n", "time(20k) / time(5k)", scale,
                scale <= 5.0 ? "met" : "MISSED", floors[2] / floors[1]);
}

// The job's copy step of one medium, as a copy reading runs it.
class CopyJob : public ImageOperator {
public:
    using ImageOperator::ImageOperator;
    // Runs the copy alone: no children are built and no action is called, so nothing is read or
    // registered in the measured time.
    bool copyMedium(unsigned int medium) {
        setCurrentMediaNum(medium);
        return createWorkAreaFileCopy(medium);
    }
};

// `files` files of `size` bytes spread over `folders` folders.
void writeSized(const std::string& folder, unsigned int files, unsigned int folders, size_t size) {
    std::vector<char> block(size, 'x');
    char name[64];
    for (unsigned int i = 0; i < files; ++i) {
        // With 6 folders, file 7 becomes F01/DATA00007.BIN. The number of folders must be at least
        // 1 because of the remainder.
        std::snprintf(name, sizeof(name), "F%02u/DATA%05u.BIN", i % folders, i);
        const std::string path = rz::join(folder, name);
        // The first files each fall into a different folder, so by the time the numbering wraps
        // round every folder exists. With 6 folders, files 0 to 5 make F00 to F05.
        if (i < folders) rz::createFolderTree(rz::parentPath(path));
        std::FILE* file = std::fopen(rz::osPath(path).c_str(), "wb");
        if (file == nullptr) continue;
        std::fwrite(block.data(), 1, block.size(), file);
        std::fclose(file);
    }
}

// (4) The copy phase of a copy reading against cp -r of the same medium, warm cache: the median of
// 6 rounds, each side going first in 3 of them.
void copyBench(const std::string& folder) {
    Product product(folder, 4094);
    struct Case {
        const char* name;
        unsigned int files;
        unsigned int folders;
        size_t size;
    };
    // The first case moves 5,000 times 122,880 bytes, about 614 MB, and weighs the moving of data.
    // The second moves only about 4 MB and weighs the cost per file. The file count is part of the
    // medium, target and work folder names, so each case needs a different count.
    const Case cases[] = {{"copy, 5,000 files of 120 KB in 6 folders", 5000, 6, 120 * 1024},
                          {"copy, 8,000 small files in one folder", 8000, 1, 512}};
    for (const Case& c : cases) {
        const std::string medium = rz::join(folder, std::string("copymedium") + std::to_string(c.files));
        writeSized(medium, c.files, c.folders, c.size);
        std::vector<double> ours;
        std::vector<double> floors;
        // One round more than is counted, as round 0 is dropped. Of the rest, 2, 4 and 6 run cp
        // first and 1, 3 and 5 run ours first; an odd number of counted rounds would favour one
        // side.
        for (int round = 0; round < 7; ++round) {
            const std::string target = rz::join(folder, "cp" + std::to_string(c.files) + "-" + std::to_string(round));
            double floor = 0;
            auto runFloor = [&] {
                floor = secondsOf([&] {
                    // The target must not exist yet: cp -r then makes it the copy itself, whereas
                    // into an existing folder it would put the medium one level deeper.
                    HANDLE copy = rz::startHiddenProgram({"/bin/cp", "-r", rz::osPath(medium), rz::osPath(target)});
                    if (copy == nullptr) return;
                    WaitForSingleObject(copy, INFINITE);
                    CloseHandle(copy);
                });
            };
            product.workArea->initWorkArea(new Properties());
            Properties& settings = product.workArea->getProperties();
            const std::string work = rz::join(folder, "copywork" + std::to_string(c.files) + "-" + std::to_string(round));
            // The work folder is made before the clock starts, so our side is timed for the copy
            // and not for this preparation.
            rz::createFolderTree(work);
            settings.setProperty("WorkPath", MasterItem(work));
            settings.setProperty("ImagePath", MasterItem(medium));
            settings.setProperty("SpecClass", MasterItem(std::string(kSpecClass)));
            settings.setProperty("SpecKey", MasterItem(std::string("MINI-T01")));
            settings.setProperty("MediaCopy", MasterItem(std::string("1")));
            CopyJob job(&settings);
            double seconds = 0;
            auto runOurs = [&] {
                seconds = secondsOf([&] {
                    if (!job.copyMedium(1)) std::fprintf(stderr, "the medium was not copied\n");
                });
            };
            // the second copy of a round writes while the first one's pages are still being
            // written back: each side goes second in every other round
            if (round % 2 == 0) {
                runFloor();
                runOurs();
            } else {
                runOurs();
                runFloor();
            }
            // Both copies go at the end of every round, outside the times. Kept, the big case
            // would leave 14 copies behind, more than 8 GB.
            CommonFunction::removeFolder(target);
            CommonFunction::removeFolder(work);
            // the first round only warms the cache
            if (round == 0) continue;
            floors.push_back(floor);
            ours.push_back(seconds);
        }
        // Takes its values by copy because it sorts them, and needs at least one value. For six
        // rounds half is 3, so the result is the mean of the third and fourth smallest.
        auto medianOf = [](std::vector<double> values) {
            std::sort(values.begin(), values.end());
            const size_t half = values.size() / 2;
            return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
        };
        const double median = medianOf(ours);
        const double floor = medianOf(floors);
        std::printf("%-44s ours %9.4f s  floor %9.4f s  ratio %5.2f  goal <= 1.3  %s\n", c.name, median, floor,
                    median / floor, median / floor <= 1.3 ? "met" : "MISSED");
    }
}

// ---- the ordering documents' reader ------------------------------------------------------------------

// The Dm managers of the product, the schema master answered from the benchmark's rule.
class BenchDmSchemas : public DmSchemaMasterManager {
public:
    BenchDmSchemas(MANAGER_TYPE type, SchemaMaster* master) : DmSchemaMasterManager(type), m_master(master) {}
    // Both lookups ignore their argument, so whatever is asked for gets the one schema of the
    // benchmark.
    SchemaMaster* getMaster(unsigned int) override { return m_master; }
    SchemaMaster* getMaster(const std::string&) override { return m_master; }

private:
    // Shared, not owned by this class: dmReadBench sets the same pointer into the product's rule.
    SchemaMaster* m_master;
};

class BenchDmReaderItem : public BranchItem<DmImageReaderImpl> {
public:
    BenchDmReaderItem(IImageReadItem* parent, DmImageReaderImpl* reader) : BranchItem<DmImageReaderImpl>(parent, reader, 700) {}

protected:
    int createChildren(std::list<IImageReadItem*>& children) override {
        // Nothing is added when the reader has no spec node or is already marked as read; the
        // present number of children is returned instead. Otherwise the reader makes the children
        // itself, with this item as their parent. dmReadBench therefore runs the reader's action
        // before it builds the children.
        if (m_operator->getSpecNode() == nullptr || m_operator->getIsReadFlg()) return static_cast<int>(children.size());
        return m_operator->createChildren(this, children);
    }
};

// A medium of one management file with `records` drawing records, each naming its data file
// and its drawing, and the files themselves in DATA.
std::string writeDmMedium(const std::string& folder, unsigned int records) {
    rz::createFolderTree(rz::join(folder, "DATA"));
    std::string dtd;
    rz::readWholeFile(rz::join(MINI_GUIDELINE_DIR, "master/MINI/INDEX_T.DTD"), dtd);
    rz::writeFileAtomic(rz::join(folder, "INDEX_T.DTD"), rz::fromUtf8(dtd));
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<!DOCTYPE minidata SYSTEM \"INDEX_T.DTD\">\r\n"
        "<minidata DTD_version=\"01\">\r\n  <基礎情報>\r\n    <件名>小型発注図書</件名>\r\n    <発注年度>2024</発注年度>\r\n"
        "    <作成日>2024-05-01</作成日>\r\n    <適用要領基準>小型試験要領202404</適用要領基準>\r\n  </基礎情報>\r\n";
    char data[32];
    char drawing[32];
    for (unsigned int i = 1; i <= records; ++i) {
        std::snprintf(data, sizeof(data), "D%07u.CSV", i);
        std::snprintf(drawing, sizeof(drawing), "W%07u.P21", i);
        xml += "  <データ情報>\r\n    <データ名称>図面その" + std::to_string(i) + "</データ名称>\r\n    <データファイル名>" +
               data + "</データファイル名>\r\n    <データ区分>図面</データ区分>\r\n    <図面ファイル名>" + drawing +
               "</図面ファイル名>\r\n  </データ情報>\r\n";
        // Every record has two files, for example D0000012.CSV and W0000012.P21, so the largest
        // medium of 20,000 records holds 40,000 files.
        for (const char* name : {data, drawing}) {
            std::FILE* file = std::fopen(rz::osPath(rz::join(rz::join(folder, "DATA"), name)).c_str(), "wb");
            if (file != nullptr) {
                std::fputs("1,2,3\r\n", file);
                std::fclose(file);
            }
        }
    }
    xml += "</minidata>\r\n";
    rz::writeFileAtomic(rz::join(folder, "INDEX_T.XML"), xml);
    return folder;
}

// Brings the Dm tree back to a lone root. The tree is emptied before the object manager is
// restarted, so no node outlasts the objects it stands for, and the new root is created last
// because it comes from the restarted manager. A null parent puts it at the top.
void hierarchyReset(DmHierarchyManager& hierarchy, DmObjectManager& objects, unsigned int id) {
    hierarchy.removeAll();
    objects.reInitialize();
    hierarchy.appendChild(objects.create(ROROZ_TYPE{id, 0, 0}, 0), nullptr);
}

// (4) Reading one management file of 1k, 5k and 20k drawing records into the Dm tree: the work
// copy (cp -r), the reader's load, checks and transfer, and the registration of every record;
// against cp -r of the medium and xmllint --valid --noout of its management file.
void dmReadBench(const std::string& folder) {
    Product product(folder, 4095);
    // The same number as the product's above; the schema, the Dm managers and the root of the tree
    // all carry it.
    const unsigned int id = 4095;
    auto* schema = new SchemaMaster(MASTER_TYPE{id, MASTER_SCHEMA});
    schema->load(rz::join(product.masterFolder, "MINI/SCHEMA_T.XML"), true);
    // The rule and BenchDmSchemas below answer with this one object, so the reader and the Dm
    // managers work from the same schema.
    product.rule->setMaster(MASTER_SCHEMA, schema);
    auto* dmHierarchy = new DmHierarchyManager(MANAGER_TYPE{id, MANAGER_DM_HIERARCHY});
    auto* dmObjects = new DmObjectManager(MANAGER_TYPE{id, MANAGER_DM_OBJECT});
    auto* dmWorkArea = new DmWorkAreaManager(MANAGER_TYPE{id, MANAGER_DM_WORKAREA});
    auto* dmLogging = new DmLoggingManager(MANAGER_TYPE{id, MANAGER_DM_LOGGING});
    // Not used again by name, but it lives to the end of the function. Being declared after the
    // product, it is destroyed before it, and with it before the rule that holds the schema.
    BenchManagers dm({dmHierarchy, dmObjects, dmWorkArea, dmLogging,
                      new BenchDmSchemas(MANAGER_TYPE{id, MANAGER_DM_SCHEMA_MASTER}, schema)});
    dmLogging->initialize();
    dmWorkArea->initialize();
    const unsigned int sizes[] = {1000, 5000, 20000};
    double totals[3] = {0, 0, 0};
    std::printf("%-34s %8s %8s %8s %8s | %8s %8s %8s | %6s\n", "dmread", "copy s", "load s", "regist s", "ours s",
                "cp s", "lint s", "floor s", "ratio");
    for (int s = 0; s < 3; ++s) {
        const std::string medium = writeDmMedium(rz::join(folder, "dmmedium" + std::to_string(sizes[s])), sizes[s]);
        const std::string lintMedium = floorCopy(rz::join(folder, "dmlint" + std::to_string(sizes[s])), medium);
        // Copy, load, registration and their sum, each with its own minimum, so the printed parts
        // may come from different rounds and need not add up. Rounds of 1+2+3 and 2+1+2 give 1, 1,
        // 2 and a total of 5.
        double best[4] = {1e30, 1e30, 1e30, 1e30};
        double floorCp = 1e30;
        double floorLint = 1e30;
        for (int round = 0; round < 3; ++round) {
            const std::string tag = std::to_string(sizes[s]) + "-" + std::to_string(round);
            bool lintFailed = false;
            floorCp = std::min(floorCp, runProgram({"/bin/cp", "-r", rz::osPath(medium),
                                                    rz::osPath(rz::join(folder, "dmfloor" + tag))}));
            floorLint = std::min(floorLint, runProgram({XMLLINT_PROGRAM, "--valid", "--noout",
                                                        rz::osPath(rz::join(lintMedium, "INDEX_T.XML"))},
                                                       &lintFailed));
            if (lintFailed) std::fprintf(stderr, "xmllint did not validate the file\n");

            const std::string work = rz::join(folder, "dmwork" + tag);
            const std::string disk = rz::join(rz::join(work, "WORK"), "DISK1");
            // Only WORK is made here. DISK1 must still be missing so that cp turns it into the
            // medium itself, with INDEX_T.XML directly inside as the paths below expect.
            rz::createFolderTree(rz::join(work, "WORK"));
            // The work copy is made by cp as well, not by the product's own copy step, so this
            // column should lie close to the floor's cp. What differs between the two sides is
            // load and registration.
            const double copy = runProgram({"/bin/cp", "-r", rz::osPath(medium), rz::osPath(disk)});
            auto* properties = new Properties();
            properties->setProperty("WorkPath", MasterItem(work));
            properties->setProperty("ImagePath", MasterItem(medium));
            properties->setProperty("MediaNum", MasterItem(std::string("1")));
            properties->setProperty("MediaMaxNum", MasterItem(std::string("1")));
            properties->setProperty("DataCheck", MasterItem(std::string("0")));
            dmWorkArea->initWorkArea(properties);
            // The disk folder was filled by cp and not by the work area manager, so its entries
            // have to be added by hand. The path is passed through upperPath first. Only the XML,
            // the DTD and the DATA folder are entered, not the single data files.
            auto list = [&](const std::string& path, unsigned int kind) {
                auto* entry = new WorkAreaManager::WorkAreaObject();
                entry->path = rz::upperPath(path);
                entry->kind = kind;
                entry->mediaNo = 1;
                dmWorkArea->appendObject(entry);
            };
            list(rz::join(disk, "INDEX_T.XML"), 1);
            list(rz::join(disk, "INDEX_T.DTD"), 2);
            list(rz::join(disk, "DATA"), 0);
            // Without this a later round would register its records into a tree that already holds
            // those of the round before.
            hierarchyReset(*dmHierarchy, *dmObjects, id);

            auto* reader = new DmImageReaderImpl(product.rule.get());
            reader->setXmlPath(rz::join(disk, "INDEX_T.XML"));
            reader->setMediaNum(1);
            Job job;
            auto* item = new BenchDmReaderItem(&job, reader);
            job.children().push_back(item);
            bool acted = false;
            // Action and children are called one by one instead of through the job, so that load
            // and registration get separate times. The result is kept because the registration
            // must know whether the load worked.
            const double load = secondsOf([&] { acted = reader->action(); });
            const double regist = secondsOf([&] {
                item->buildChildren();
                // After a failed load childrenAction is not run at all, and one message covers
                // both failures.
                if (!acted || !item->childrenAction()) std::fprintf(stderr, "the reading failed\n");
            });
            const double parts[4] = {copy, load, regist, copy + load + regist};
            for (int i = 0; i < 4; ++i) best[i] = std::min(best[i], parts[i]);
            // One check is enough, since every round reads the same medium into a fresh tree. It
            // runs after both times are taken and asks for at least one object per record.
            if (round == 0) {
                const unsigned int objects = treeSize(*dmHierarchy);
                if (objects < sizes[s]) std::fprintf(stderr, "only %u objects in the Dm tree\n", objects);
            }
            CommonFunction::removeFolder(work);
            CommonFunction::removeFolder(rz::join(folder, "dmfloor" + tag));
        }
        totals[s] = best[3];
        // The floor adds the two plain tools that do comparable work: one copies the medium, the
        // other parses and validates its XML.
        const double floor = floorCp + floorLint;
        std::printf("%-34s %8.3f %8.3f %8.3f %8.3f | %8.3f %8.3f %8.3f | %6.2f\n",
                    ("readImage, " + std::to_string(sizes[s]) + " records and files").c_str(), best[0], best[1], best[2],
                    best[3], floorCp, floorLint, floor, best[3] / floor);
    }
    // Four times the records again, so linear growth means 4.0; this goal is tighter than the 5.0
    // of the other growth checks.
    const double scale = totals[2] / totals[1];
    std::printf("%-34s ratio %5.2f  goal <= 4.5  %s\n", "time(20k) / time(5k)", scale, scale <= 4.5 ? "met" : "MISSED");
    // Leaves only a root in the Dm tree before the managers and the product go out of scope.
    hierarchyReset(*dmHierarchy, *dmObjects, id);
}

}  // namespace

// Returns 0 even when a goal is missed, so a caller has to read the printed verdicts and not the
// exit code.
int dmread(const std::string& folder) {
    dmReadBench(folder);
    return 0;
}

int copy(const std::string& folder) {
    copyBench(folder);
    return 0;
}

int unlisted(const std::string& folder) {
    unlistedBench(folder);
    return 0;
}

// Covers the first two benchmarks only; the others are reached through their own functions. self
// is the program that loadBench starts again as its child.
int run(const std::string& folder, const std::string& self) {
    recordsBench(folder);
    loadBench(folder, self);
    return 0;
}

// The child's side of loadBench, with the arguments in the order given there after loadxml. The
// parent reads the result with atof from the start of the output, so nothing may be printed before
// the number.
int loadChild(const std::string& folder, const std::string& medium) {
    Product product(folder, 4092);
    const std::string xml = product.workAreaOver(medium, rz::join(folder, "work"));
    product.newTree();
    // The reader is held directly here and not put into a job, as only isLoadXml is called. It is
    // declared after the product and so is destroyed first.
    std::unique_ptr<moldo_mini::MiniReader> reader(product.newReader(xml));
    bool loaded = false;
    const double seconds = secondsOf([&] { loaded = reader->isLoadXml(); });
    // A failed load prints -1.000000, which no real time can be, and loadBench tells failure by
    // that number; it does not look at the child's exit code.
    std::printf("%.6f\n", loaded ? seconds : -1.0);
    return loaded ? 0 : 1;
}

}  // namespace reader_bench
