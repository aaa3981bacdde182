// The engine's benchmarks, run by hand: each measures our path and its floor in the same run and
// prints both with their ratio and the goal.
//     MoldoBench crc <empty folder>   CRC-32 of a 512 MiB file, of a 64 MiB text and of 10,000
//                                     small files, against 256 KiB reads and zlib's crc32
//     MoldoBench log <empty folder>   100,000 check reports against 100,000 system-log lines
//     MoldoBench convert <empty folder>  10,000 files converted by the worker stand-in and
//                                     attached, against plain local sockets and file moves; then
//                                     the client's CPU time while idle
// The folder receives the test files (about 600 MiB for crc) and the product's per-user data.
#include "ConvertBench.h"

#include <moldo/CCrc32Static.h>
#include <moldo/CheckErrReporterImpl.h>

#include <brume/CoreMain.h>
#include <garnox/CommonFunction.h>
#include <garnox/IRoroz.h>
#include <garnox/LoggingManager.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/WorkAreaManager.h>

#include <win32/fileapi.h>
#include <win32/path.h>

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
            for (int i = 0; i < count; ++i) reporter.createReport_XMLContents(object, "エラー", "件名", "値", "必須項目です。");
        },
        [&] {
            for (int i = 0; i < count; ++i) CommonFunction::generalLogging("データチェック結果", 300, &same);
        },
        3, 1.5);
    for (RorozManager* manager : std::vector<RorozManager*>{workArea, objects, logging}) {
        core->appendManager(manager->getType(), nullptr);
        delete manager;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "crc") return crcBench(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "log") return logBench(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "convert") return convertBench(argv[2], STUB_APP_DIR);
    std::fprintf(stderr, "usage: MoldoBench crc|log|convert <empty folder>\n");
    return 2;
}
