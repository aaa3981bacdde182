// Work-area scale: for N = 10,000 and 100,000 objects (folders of 100 files below one root),
// times registering them (the copy's list entry, the delivery object, its tree node and
// setObjectID), 10,000 look-ups by path and by id, saving the work area and loading it in a
// new process; beside each, its floor: the same keys in a plain hash map, a plain write and read
// of the same bytes the save wrote (and, for the save, the same bytes written aside, synced and
// renamed). Then the tree files of one chain of nodes, saved and loaded by depth. Run by hand
// (build the target GarnoxWorkAreaBench); it prints one table.
// Targets: time(100k) <= 12 x time(10k) for every step; save and load of 100k <= 2 s each.
#include "WorkAreaFilesFixture.h"

#include <garnox/RorozRealFile.h>
#include <garnox/TreeListFile.h>
#include <garnox/TreeNode.h>

#include <brume/CRegistryKey.h>
#include <brume/CoreMain.h>

#include <win32/fileapi.h>
#include <win32/path.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

const char kChildMark[] = "ROROZ_WORKAREA_BENCH_CHILD";
const unsigned kFilesPerFolder = 100;
const unsigned kLookups = 10000;

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// A work area of its own product in a fresh folder, as the tests set one up; several are made
// in one run, one after the other.
class BenchWorkArea : public garnox_test::WorkAreaFilesFixture {
public:
    BenchWorkArea() { SetUp(); }
    ~BenchWorkArea() override { TearDown(); }

    void TestBody() override {}
    using WorkAreaFilesFixture::hierarchy;
    using WorkAreaFilesFixture::make;
    using WorkAreaFilesFixture::objects;
    using WorkAreaFilesFixture::settings;
    using WorkAreaFilesFixture::work;
    using WorkAreaFilesFixture::workArea;
};

struct Figures {
    double ours = 0;
    double floor = 0;
};

// The steps of one size, in the order they run.
struct SizeRun {
    std::vector<std::pair<std::string, Figures>> steps;
    double syncedFloor = 0;
    size_t savedBytes = 0;

    Figures& step(const std::string& name) {
        for (auto& entry : steps) {
            if (entry.first == name) return entry.second;
        }
        steps.emplace_back(name, Figures());
        return steps.back().second;
    }
};

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writePlain(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

const char* const kSavedFiles[] = {"DFILELIST.CSV", "DTREELIST.DXML", "DOBJECTLIST.DXML", "WORKAREA.DXML",
                                   "CHECKRESULT.DXML"};

// Registers `n` files in folders of 100 below one root, as a reading does: the copy's entry,
// then the object, its node and its id.
void registerFiles(BenchWorkArea& area, const std::string& disk, unsigned n, std::vector<std::string>& paths,
                   std::vector<unsigned>& ids) {
    IRoroz* root = area.make(0, ROLE_ROOTFOLDER);
    root->setName("ROOT");
    TreeNode* rootNode = area.hierarchy->appendChild(root, nullptr);
    TreeNode* folderNode = nullptr;
    std::string folder;
    for (unsigned i = 0; i < n; ++i) {
        if (i % kFilesPerFolder == 0) {
            char name[32];
            std::snprintf(name, sizeof name, "/F%05u", i / kFilesPerFolder);
            folder = disk + name;
            auto* entry = new WorkAreaManager::WorkAreaObject();
            entry->path = folder;
            entry->mediaNo = 1;
            area.workArea->appendObject(entry);
            IRoroz* object = area.make(11, ROLE_FOLDER);
            object->setName(name + 1);
            folderNode = area.hierarchy->appendChild(object, rootNode);
            area.workArea->setObjectID(object->getID(), 1, folder);
        }
        char name[32];
        std::snprintf(name, sizeof name, "/D%07u.P21", i);
        const std::string path = folder + name;
        auto* entry = new WorkAreaManager::WorkAreaObject();
        entry->path = path;
        entry->mediaNo = 1;
        entry->kind = 3;
        area.workArea->appendObject(entry);
        IRoroz* object = area.make(21, ROLE_REALFILE);
        auto& file = dynamic_cast<RorozRealFile&>(object->getRole(ROLE_REALFILE));
        file.setPath(path);
        file.setSize(12);
        file.setUpdateTime("2024/04/01 9:30");
        area.hierarchy->appendChild(object, folderNode);
        area.workArea->setObjectID(object->getID(), 1, path);
        paths.push_back(path);
        ids.push_back(object->getID());
    }
}

unsigned countNodes(HierarchyManager& hierarchy) {
    unsigned nodes = 0;
    if (TreeNode* root = hierarchy.getRoot()) {
        NodeIterator walk(root, true, nullptr);
        while (walk.getNext() != nullptr) ++nodes;
    }
    return nodes;
}

// The child: loads the work area of `work`, named in the registry as the recent one, and reports
// the time and the counts on its standard error.
int childLoad(const std::string& work) {
    BenchWorkArea area;
    CRegistryKey(HKEY_CURRENT_USER)
        .CreateOrOpenKey(CoreMain::getInstance()->getProductRegistryKey(CoreMain::getInstance()->getActiveProductID()).c_str())
        .SetValue("ResentWorkArea", work.c_str());
    const auto start = std::chrono::steady_clock::now();
    const bool loaded = area.workArea->deserialize();
    const double took = seconds(start);
    WorkAreaManager::WorkAreaObjectList list;
    area.workArea->getAllFileList(&list);
    std::fprintf(stderr, "LOAD %d %.6f %zu %u\n", loaded ? 1 : 0, took, list.size(), countNodes(*area.hierarchy));
    return loaded ? 0 : 1;
}

SizeRun runOnce(unsigned n) {
    SizeRun run;
    BenchWorkArea area;
    const std::string work = area.work;
    Properties& settings = *area.settings;
    settings.setProperty("MediaNum", MasterItem("1"));
    settings.setProperty("MediaMaxNum", MasterItem("1"));
    const std::string disk = rz::upperPath(work) + "/WORK/DISK1";

    std::vector<std::string> paths;
    std::vector<unsigned> ids;
    auto start = std::chrono::steady_clock::now();
    registerFiles(area, disk, n, paths, ids);
    run.step("register").ours = seconds(start);
    std::unordered_map<std::string, unsigned> plain;
    start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < paths.size(); ++i) plain.emplace(paths[i], ids[i]);
    run.step("register").floor = seconds(start);

    std::vector<size_t> picks;
    for (unsigned i = 0; i < kLookups; ++i) picks.push_back((static_cast<size_t>(i) * 7919u) % paths.size());
    unsigned found = 0;
    start = std::chrono::steady_clock::now();
    for (size_t pick : picks) found += area.workArea->getWorkAreaObject(paths[pick]) != nullptr;
    for (size_t pick : picks) found += area.workArea->isExistObject(1, paths[pick]);
    for (size_t pick : picks) found += !area.workArea->getObjectPath(paths[pick], 1).empty();
    run.step("look-up by path (3 x 10k)").ours = seconds(start);
    start = std::chrono::steady_clock::now();
    for (int round = 0; round < 3; ++round)
        for (size_t pick : picks) found += plain.count(paths[pick]);
    run.step("look-up by path (3 x 10k)").floor = seconds(start);
    start = std::chrono::steady_clock::now();
    for (size_t pick : picks) found += area.workArea->getWorkAreaObject(ids[pick]) != nullptr;
    run.step("look-up by id (10k)").ours = seconds(start);
    std::unordered_map<unsigned, size_t> plainIds;
    for (size_t i = 0; i < ids.size(); ++i) plainIds.emplace(ids[i], i);
    start = std::chrono::steady_clock::now();
    for (size_t pick : picks) found += plainIds.count(ids[pick]);
    run.step("look-up by id (10k)").floor = seconds(start);
    if (found != 8 * kLookups) {
        std::fprintf(stderr, "look-ups found %u of %u\n", found, 8 * kLookups);
    }

    start = std::chrono::steady_clock::now();
    if (!area.workArea->serialize()) {
        std::fprintf(stderr, "the save of %u objects failed\n", n);
    }
    run.step("save").ours = seconds(start);
    std::vector<std::string> contents;
    for (const char* name : kSavedFiles) contents.push_back(readAll(work + "/WORK/" + name));
    const std::string plainFolder = rz::test::makeTempDir("plain");
    start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < contents.size(); ++i) writePlain(plainFolder + "/" + kSavedFiles[i], contents[i]);
    run.step("save").floor = seconds(start);
    start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < contents.size(); ++i) rz::writeFileAtomic(plainFolder + "/" + kSavedFiles[i], contents[i]);
    run.syncedFloor = seconds(start);

    setenv(kChildMark, work.c_str(), 1);
    std::string output;
    const int status = rz::test::runProcess({rz::test::selfExe()}, output);
    unsetenv(kChildMark);
    const size_t at = output.find("LOAD ");
    int ok = 0;
    double took = 0;
    size_t entries = 0;
    unsigned nodes = 0;
    if (status != 0 || at == std::string::npos ||
        std::sscanf(output.c_str() + at, "LOAD %d %lf %zu %u", &ok, &took, &entries, &nodes) != 4 || !ok) {
        std::fprintf(stderr, "the load in a new process failed (status %d): %s\n", status, output.c_str());
    }
    const size_t folders = (n + kFilesPerFolder - 1) / kFilesPerFolder;
    if (entries != n + folders || nodes != n + folders + 1) {
        std::fprintf(stderr, "the new process loaded %zu entries and %u nodes\n", entries, nodes);
    }
    run.step("load (new process)").ours = took;
    start = std::chrono::steady_clock::now();
    for (const char* name : kSavedFiles) run.savedBytes += readAll(plainFolder + "/" + name).size();
    run.step("load (new process)").floor = seconds(start);
    return run;
}

// The tree files of one chain of `depth` nodes: saved, then loaded in this process.
std::pair<Figures, Figures> chain(unsigned depth) {
    BenchWorkArea area;
    const std::string work = area.work;
    Properties& settings = *area.settings;
    TreeNode* parent = nullptr;
    for (unsigned i = 0; i < depth; ++i) {
        IRoroz* object = area.make(11, ROLE_FOLDER);
        object->setName("L");
        parent = area.hierarchy->appendChild(object, parent);
    }
    std::pair<Figures, Figures> figures;
    auto start = std::chrono::steady_clock::now();
    if (!TreeListFile(settings).saveTreeList()) {
        std::fprintf(stderr, "the chain of %u did not save\n", depth);
    }
    figures.first.ours = seconds(start);
    std::vector<std::string> contents;
    for (const char* name : {"DTREELIST.DXML", "DOBJECTLIST.DXML"}) contents.push_back(readAll(work + "/WORK/" + name));
    start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < contents.size(); ++i) writePlain(work + "/plain" + std::to_string(i), contents[i]);
    figures.first.floor = seconds(start);

    area.hierarchy->removeAll();
    area.objects->removeAll();
    start = std::chrono::steady_clock::now();
    if (!TreeListFile(settings).loadTreeList() || countNodes(*area.hierarchy) != depth) {
        std::fprintf(stderr, "the chain of %u did not load\n", depth);
    }
    figures.second.ours = seconds(start);
    start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < contents.size(); ++i) readAll(work + "/plain" + std::to_string(i));
    figures.second.floor = seconds(start);
    return figures;
}

double ratio(double ours, double floor) {
    return floor > 0 ? ours / floor : 0;
}

void printRow(const std::string& step, const Figures& small, const Figures& large, const char* note) {
    const double scale = ratio(large.ours, small.ours);
    std::printf("%-28s %9.4f %9.4f %8.1fx | %9.4f %9.4f %8.1fx | %6.1f %s%s\n", step.c_str(), small.ours, small.floor,
                ratio(small.ours, small.floor), large.ours, large.floor, ratio(large.ours, large.floor), scale,
                scale <= 12 ? "ok" : "OVER", note);
}

}  // namespace

TEST(GarnoxWorkAreaBench, Scale) {
    if (const char* child = std::getenv(kChildMark)) {
        ASSERT_EQ(childLoad(child), 0);
        return;
    }
    SizeRun small = runOnce(10000);
    SizeRun large = runOnce(100000);
    std::printf("\n%-28s %9s %9s %9s | %9s %9s %9s | %s\n", "step (seconds)", "ours 10k", "floor", "ratio",
                "ours 100k", "floor", "ratio", "100k/10k (<= 12)");
    for (auto& step : small.steps) {
        const Figures& big = large.step(step.first);
        const bool timed = step.first == "save" || step.first == "load (new process)";
        printRow(step.first, step.second, big, !timed ? "" : big.ours <= 2 ? ", 100k <= 2 s ok" : ", 100k > 2 s OVER");
    }
    std::printf("%-28s %9.4f %9s %9s | %9.4f\n", "  save floor, synced", small.syncedFloor, "", "", large.syncedFloor);
    std::printf("bytes saved: %zu (10k), %zu (100k)\n\n", small.savedBytes, large.savedBytes);

    const auto shallow = chain(1000);
    const auto deep = chain(10000);
    std::printf("%-28s %9s %9s %9s | %9s %9s %9s | %s\n", "one chain (seconds)", "depth 1k", "floor", "ratio",
                "depth 10k", "floor", "ratio", "10k/1k (<= 12)");
    printRow("tree save", shallow.first, deep.first, "");
    printRow("tree load", shallow.second, deep.second, "");
}
