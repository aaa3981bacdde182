// (dmindex) Registration's tree look-ups over a growing Dm tree: a second medium of 1k, 5k and
// 20k files registered over a first that holds the same files. Per file, as registration does:
// the search for the file already registered (name and folder chain, without regard to case),
// the first node of the parent folder's kind and its first folder child, then the new node.
// Ours answers through the tree index, the walk as before it; the floor makes the nodes alone.
#include "RegistIndexBench.h"

#include <moldo/RegistTreeIndex.h>

#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozNumbers.h>
#include <garnox/TreeNode.h>
#include <tholm/DmHierarchyManager.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace regist_index_bench {

namespace {

const unsigned int kProduct = 4097;
const unsigned int kMedium = 10;
const unsigned int kFolder = 20;
const unsigned int kFile = 30;
const unsigned int kFolders = 10;

enum class Mode { FLOOR, INDEX, WALK };

std::string fileName(unsigned int i) {
    char name[32];
    std::snprintf(name, sizeof name, "F%06u.P21", i);
    return name;
}

std::string folderName(unsigned int f) {
    char name[16];
    std::snprintf(name, sizeof name, "D%02u", f);
    return name;
}

// Seconds for registering medium 2 over medium 1 in `mode`; `found` counts the files found on medium 1.
double registerSecondMedium(unsigned int files, Mode mode, unsigned int& found) {
    DmHierarchyManager hierarchy(MANAGER_TYPE{kProduct, MANAGER_DM_HIERARCHY});
    ObjectManager objects(MANAGER_TYPE{kProduct, MANAGER_DM_OBJECT});
    auto make = [&](unsigned int kind, unsigned int roles, const std::string& name) {
        IRoroz* object = objects.create(ROROZ_TYPE{kProduct, kind, roles}, 0);
        object->setName(name);
        return object;
    };
    TreeNode* root = hierarchy.appendChild(make(0, 0, "root"), nullptr);
    std::vector<TreeNode*> folders[2];
    for (unsigned int medium = 0; medium < 2; ++medium) {
        TreeNode* disk = hierarchy.appendChild(make(kMedium, ROLE_MEDIA, "DISK" + std::to_string(medium + 1)), root);
        TreeNode* data = hierarchy.appendChild(make(kFolder, ROLE_FOLDER, "DATA"), disk);
        for (unsigned int f = 0; f < kFolders; ++f) {
            folders[medium].push_back(hierarchy.appendChild(make(kFolder + 1, ROLE_FOLDER, folderName(f)), data));
        }
    }
    for (unsigned int i = 0; i < files; ++i) {
        TreeNode* folder = folders[0][i % kFolders];
        hierarchy.appendChild(make(kFile, ROLE_REALFILE, fileName(i)), folder);
    }
    found = 0;
    const auto start = std::chrono::steady_clock::now();
    for (unsigned int i = 0; i < files; ++i) {
        const std::string name = fileName(i);
        const std::string relative = "DATA/" + folderName(i % kFolders) + "/" + name;
        TreeNode* known = nullptr;
        TreeNode* parent = nullptr;
        if (mode == Mode::INDEX) {
            known = RegistTreeIndex::firstRegistered(hierarchy, root, name, relative, true);
            parent = RegistTreeIndex::firstOfKind(hierarchy, root, kFolder, false);
            if (parent != nullptr) RegistTreeIndex::firstFolderChild(hierarchy, parent);
        } else if (mode == Mode::WALK) {
            known = RegistTreeIndex::walkFirstRegistered(root, name, relative, true);
            parent = RegistTreeIndex::walkFirstOfKind(root, kFolder, false);
            if (parent != nullptr) RegistTreeIndex::walkFirstFolderChild(parent);
        }
        if (known != nullptr) ++found;
        hierarchy.appendChild(make(kFile, ROLE_REALFILE, name), folders[1][i % kFolders]);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int run() {
    const unsigned int sizes[] = {1000, 5000, 20000};
    double ours[3] = {0, 0, 0};
    double floors[3] = {0, 0, 0};
    std::printf("%-34s %8s %8s %8s | %7s %7s\n", "dmindex", "floor s", "ours s", "walk s", "ours/fl", "walk/us");
    for (int s = 0; s < 3; ++s) {
        double best[3] = {1e30, 1e30, 1e30};
        for (int round = 0; round < 3; ++round) {
            const Mode modes[] = {Mode::FLOOR, Mode::INDEX, Mode::WALK};
            for (int m = 0; m < 3; ++m) {
                // the walk of 20k is slow enough for one round
                if (modes[m] == Mode::WALK && sizes[s] == 20000 && round > 0) continue;
                unsigned int found = 0;
                const double seconds = registerSecondMedium(sizes[s], modes[m], found);
                if (modes[m] != Mode::FLOOR && found != sizes[s]) {
                    std::fprintf(stderr, "found %u of %u files\n", found, sizes[s]);
                }
                best[m] = std::min(best[m], seconds);
            }
        }
        floors[s] = best[0];
        ours[s] = best[1];
        std::printf("%-34s %8.3f %8.3f %8.3f | %7.2f %7.1f\n",
                    ("medium 2 over 1, " + std::to_string(sizes[s]) + " files").c_str(), best[0], best[1], best[2],
                    best[1] / best[0], best[2] / best[1]);
    }
    // linear when ours grows as the floor does; the walk grows with the square
    std::printf("%-34s ours %5.2f  floor %5.2f\n", "time(20k) / time(5k)", ours[2] / ours[1], floors[2] / floors[1]);
    return 0;
}

}  // namespace regist_index_bench
