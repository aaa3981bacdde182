// MoldoBench convert: the conversion client against the worker stand-in. The stand-in answers a
// list of 10,000 files with 10,000 "#FE#"; every file must be attached. Ours: from writing the
// list to the last attached file. Floor: the same messages over plain local sockets between two
// threads and the same files written and moved, without our threads, queues, handlers or logs.
// Then the client idles 10 s beside its idle worker: its CPU time must stay within 1 % of that.
#include "ConvertBench.h"
#include "ConvertBenchProduct.h"

#include <moldo/FileConvertManager.h>

#include <garnox/WorkAreaManager.h>

#include <win32/fileapi.h>
#include <win32/localsocket.h>
#include <win32/path.h>
#include <win32/timeapi.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

const int kFiles = 10000;
const int kFolders = 10;

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void writeFile(const std::string& path, const std::string& content) {
    std::ofstream out(rz::osPath(path), std::ios::binary | std::ios::trunc);
    out << content;
}

// The floor: each message on a connection of its own, written, ended and read to the end by a
// plain accepting thread; each file written as the worker writes it and moved as the client does.
double floorRun(const std::string& folder, const std::vector<std::string>& bodies) {
    const std::string socketPath = rz::join(folder, "floor.sock");
    rz::LocalSocket listener = rz::LocalSocket::listen(socketPath, 128);
    const std::string from = rz::join(folder, "floor-from");
    const std::string to = rz::join(folder, "floor-to");
    rz::createFolderTree(from);
    rz::createFolderTree(to);
    const auto start = std::chrono::steady_clock::now();
    std::thread receiver([&] {
        for (size_t i = 0; i < bodies.size(); ++i) {
            if (listener.waitReadable(INFINITE, nullptr) != rz::SocketWait::Ready) return;
            rz::LocalSocket in = listener.accept();
            std::string text;
            in.readToEnd(text, 4096, 10000, nullptr);
        }
    });
    for (size_t i = 0; i < bodies.size(); ++i) {
        const std::string stem = "F" + std::to_string(i);
        for (const char* ext : {".EMF", ".BMP", ".MTA(P1)", ".MTA(P2)"}) writeFile(rz::join(from, stem + ext), "x");
        rz::LocalSocket out = rz::LocalSocket::connect(socketPath, 10000, nullptr);
        out.writeAll(bodies[i].data(), bodies[i].size(), 10000, nullptr);
        out.shutdownWrite();
        std::string nothing;
        out.readToEnd(nothing, 0, 10000, nullptr);
        for (const char* ext : {".EMF", ".BMP", ".MTA(P1)", ".MTA(P2)"})
            MoveFileA(rz::join(from, stem + ext).c_str(), rz::join(to, std::to_string(i) + ext).c_str());
    }
    receiver.join();
    return secondsSince(start);
}

}  // namespace

int convertBench(const std::string& folder, const std::string& stubFolder) {
    // The stand-in reads its script from, and logs into, this folder; the run folder and the list
    // file go to a private temporary folder inside it.
    setenv("ROROZ_TEST_SANDBOX", folder.c_str(), 1);
    setenv("ROROZ_APP_DIR", stubFolder.c_str(), 1);
    setenv("XDG_DATA_HOME", rz::join(folder, "data").c_str(), 1);
    rz::createFolderTree(rz::join(folder, "tmp"));
    setenv("TMPDIR", rz::join(folder, "tmp").c_str(), 1);
    unsetenv("XDG_RUNTIME_DIR");
    writeFile(rz::join(folder, "StubMorphex.script"), "announce\nserve\n");

    const std::string work = rz::join(folder, "work");
    for (int f = 0; f < kFolders; ++f) {
        const std::string sub = "D" + std::to_string(f);
        rz::createFolderTree(rz::join(work, "DISK1/" + sub));
        rz::createFolderTree(rz::join(work, "WORK/DISK1/" + sub));
    }
    std::vector<std::string> sources;
    for (int i = 0; i < kFiles; ++i) {
        sources.push_back(rz::join(work, "DISK1/D" + std::to_string(i % kFolders) + "/F" + std::to_string(i) + ".P21"));
        writeFile(sources.back(), "drawing");
    }
    ConvertBenchProduct product(work, sources);
    FileConvertManager* convert = &product.convert();
    std::vector<WorkAreaManager::WorkAreaObject*>& entries = product.entries();
    ConvertBenchCounter counter;
    convert->setEventHandler(&counter);

    const auto start = std::chrono::steady_clock::now();
    if (convert->createOutfileThumbnailList(entries) != 1 || !convert->start()) {
        std::printf("convert: the run did not start\n");
        return 1;
    }
    while (counter.finished < kFiles && secondsSince(start) < 600) Sleep(5);
    const double ours = secondsSince(start);

    // Idle beside the idle worker.
    const std::clock_t cpuBefore = std::clock();
    const auto idleStart = std::chrono::steady_clock::now();
    Sleep(10000);
    const double idleCpu = static_cast<double>(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
    const double idleWall = secondsSince(idleStart);
    convert->wait_for_end();
    convert->removeEventHandler(&counter);

    std::vector<std::string> bodies;
    for (int i = 0; i < kFiles; ++i) {
        const std::string t = rz::upperPath(rz::join(work, "DISK1/D" + std::to_string(i % kFolders)));
        const std::string s = t + "/F" + std::to_string(i);
        bodies.push_back("#FE#1\t" + s + ".P21\t" + s + ".EMF\t" + s + ".MTA\t" + s + ".~RED\t" + s + ".BMP\t2\t1\t" +
                         std::to_string(i + 1) + "\t" + std::to_string(kFiles));
    }
    const double floor = floorRun(folder, bodies);

    std::printf("%-44s ours %9.4f s  floor %9.4f s  ratio %5.2f\n", "10,000 files converted and attached", ours, floor,
                ours / floor);
    std::printf("%-44s %d of %d  goal: all  %s\n", "attached", counter.attached.load(), kFiles,
                counter.attached == kFiles ? "met" : "MISSED");
    std::printf("%-44s cpu %7.4f s  wall %7.4f s  %5.2f %%  goal <= 1 %%  %s\n", "idle beside the worker", idleCpu,
                idleWall, 100.0 * idleCpu / idleWall, idleCpu <= 0.01 * idleWall ? "met" : "MISSED");

    return counter.attached == kFiles ? 0 : 1;
}
