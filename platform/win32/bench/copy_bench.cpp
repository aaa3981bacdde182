// Copying delivered files into a work folder through the platform's file calls, beside `cp -r`
// of the same tree: (a) 5,000 files in 6 folders, (b) 8,000 files in one folder. Every target
// name is new, so each copy resolves a path that does not exist yet.
//
//   RzWin32CopyBench [folder]   (default: a new folder in the private temporary folder)
#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/path.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

struct Tree {
    const char* name;
    int folders;
    int files;
};

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

bool makeSource(const std::string& root, const Tree& tree) {
    if (!rz::createFolderTree(root)) return false;
    const std::string content(4096, 'x');
    for (int f = 0; f < tree.folders; ++f) {
        std::string folder = rz::join(root, "Folder" + std::to_string(f));
        if (!rz::createFolderTree(folder)) return false;
        int count = tree.files / tree.folders + (f < tree.files % tree.folders ? 1 : 0);
        for (int i = 0; i < count; ++i) {
            char name[32];
            std::snprintf(name, sizeof(name), "File%05d.Dat", i);
            std::FILE* f = std::fopen(rz::osPath(rz::join(folder, name)).c_str(), "wb");
            if (!f) return false;
            bool written = std::fwrite(content.data(), 1, content.size(), f) == content.size();
            if (std::fclose(f) != 0 || !written) return false;
        }
    }
    return true;
}

// What the work area does: make each folder, list the medium's folder, copy file by file.
bool copyOurs(const std::string& from, const std::string& to) {
    if (!CreateDirectoryA(to.c_str(), nullptr)) return false;
    std::vector<rz::FolderEntry> entries;
    if (!rz::listFolder(from, entries)) return false;
    for (const rz::FolderEntry& e : entries) {
        std::string source = rz::join(from, e.name), target = rz::join(to, e.name);
        if (e.folder ? !copyOurs(source, target) : !CopyFileA(source.c_str(), target.c_str(), TRUE)) return false;
    }
    return true;
}

bool copyFloor(const std::string& from, const std::string& to) {
    std::string osFrom = rz::osPath(from), osTo = rz::osPath(to);
    const char* argv[] = {"cp", "-r", osFrom.c_str(), osTo.c_str(), nullptr};
    pid_t pid;
    if (posix_spawnp(&pid, "cp", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string base = argc > 1 ? rz::programPath(argv[1]) : std::string();
    std::string root = rz::makePrivateFolder("copybench-", base);
    if (root.empty()) {
        std::fprintf(stderr, "no folder to work in\n");
        return 1;
    }
    const Tree trees[] = {{"(a) 5,000 files in 6 folders", 6, 5000}, {"(b) 8,000 files in one folder", 1, 8000}};
    int rc = 0;
    std::printf("%-32s %10s %10s %7s\n", "copy", "ours (s)", "cp -r (s)", "ratio");
    for (const Tree& tree : trees) {
        std::string source = rz::join(root, "source");
        if (!makeSource(source, tree)) {
            std::fprintf(stderr, "cannot make the source tree\n");
            rc = 1;
            break;
        }
        double ours = 1e9, floor = 1e9;
        // Alternate, three rounds each, and keep the best of each: the machine is shared.
        for (int round = 0; round < 3; ++round) {
            std::string target = rz::join(root, "floor");
            auto start = std::chrono::steady_clock::now();
            bool ok = copyFloor(source, target);
            floor = std::min(floor, seconds(start));
            rz::removeTree(target, root);
            target = rz::join(root, "ours");
            rz::clearPathCache();
            start = std::chrono::steady_clock::now();
            ok = copyOurs(source, target) && ok;
            ours = std::min(ours, seconds(start));
            rz::removeTree(target, root);
            if (!ok) {
                std::fprintf(stderr, "a copy failed\n");
                rc = 1;
            }
        }
        std::printf("%-32s %10.3f %10.3f %7.2f\n", tree.name, ours, floor, ours / floor);
        rz::removeTree(source, root);
    }
    rz::removeTree(root, rz::parentPath(root));
    return rc;
}
