// The inspection view builder's action on trees of 5,000 and 20,000 files (half of them in one
// folder) with a view master of 20 records, against its floor: creating and appending the same
// file view nodes under the same folder nodes, without walking the tree through filters. Then the
// drawing packs' browsing view on 5,000 and 20,000 drawings in 100 sub-folders with the shipped
// June 2004 view master (a node per sub-folder, each drawing below its folder's node), against
// the engine's plain browsing builder on the same tree and master (every drawing below one node),
// each timed on the second of two builds in a row. Each figure is the median of many rounds.
#include "ViewBench.h"

#include "BenchManagers.h"
#include "DeliveryTree.h"

#include <skizzob/ImageViewCreater.h>

#include <moldo/ImageViewCreaterImpl.h>
#include <moldo/InspectViewCreaterImpl.h>
#include <moldo/RuleImpl.h>

#include <brume/CoreMain.h>
#include <brume/IMaster.h>
#include <garnox/HierarchyManager.h>
#include <garnox/LoggingManager.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozNumbers.h>
#include <garnox/ViewHierarchyManager.h>

#include <win32/fileapi.h>
#include <win32/path.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

const unsigned int kProduct = 4091;
const unsigned int kSpecKind = 1201;
const unsigned int kFolderKind = 1203;
const unsigned int kFirstFileKind = 3001;
const unsigned int kFileKinds = 19;  // one view record each, below the top record
const unsigned int kFolders = 10;
const int kRounds = 101;

class BenchRule : public RuleImpl {
public:
    HMODULE getModuleHandle() override { return nullptr; }
};

void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

IMaster* loadMaster(const std::string& path, unsigned int number, const std::string& text) {
    writeText(path, text);
    auto* master = new IMaster(MASTER_TYPE{kProduct, number});
    if (!master->load(path, true)) std::fprintf(stderr, "cannot load %s\n", path.c_str());
    return master;
}

std::string viewMaster() {
    std::string text = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<viewdef><example><nodedata><nodeid/><パス/>"
                       "<名称/><Node種類/><RorozID/></nodedata></example>\n"
                       "<nodedata><nodeid>1</nodeid><パス/><名称>全体</名称><Node種類>2</Node種類><RorozID>1201</RorozID></nodedata>\n";
    for (unsigned int k = 0; k < kFileKinds; ++k) {
        text += "<nodedata><nodeid>" + std::to_string(k + 2) + "</nodeid><パス>全体</パス><名称>種類" + std::to_string(k) +
                "</名称><Node種類>2</Node種類><RorozID>" + std::to_string(kFirstFileKind + k) + "</RorozID></nodedata>\n";
    }
    return text + "</viewdef>\n";
}

double seconds(const std::chrono::steady_clock::time_point& start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Figures {
    double ours;
    double floor;
};

// The middle of the sorted samples: a single build takes a few milliseconds, so one slow or
// lucky round (another process, a page fault) must not decide the figure.
double median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    const size_t middle = samples.size() / 2;
    return samples.size() % 2 == 1 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}

// One generated tree below its own guideline node, and the times of each round on it.
struct Tree {
    unsigned int files;
    TreeNode* spec;
    std::vector<IRoroz*> made;
    std::vector<double> ours;
    std::vector<double> floor;
};

void makeTree(moldo_test::DeliveryTree& tree, TreeNode* root, Tree& out) {
    out.spec = tree.add(root, kSpecKind, ROLE_FOLDER, "SPEC");
    std::vector<TreeNode*> folders;
    for (unsigned int f = 0; f < kFolders; ++f) {
        folders.push_back(tree.add(out.spec, kFolderKind, ROLE_FOLDER, "F" + std::to_string(f)));
    }
    for (unsigned int i = 0; i < out.files; ++i) {
        TreeNode* folder = i < out.files / 2 ? folders[0] : folders[1 + i % (kFolders - 1)];
        out.made.push_back(
            tree.add(folder, kFirstFileKind + i % kFileKinds, ROLE_REALFILE, "FILE" + std::to_string(i))->getReference());
    }
}

// Emptying the view frees thousands of nodes, and the allocator merges those free blocks only
// at the next large request: whichever path asks first would pay for the bench's own cleanup (a
// quarter of a millisecond at 20,000 nodes). One large block asked for and given back before
// each timed path settles that outside the timing, for both paths alike (small enough to come
// from the heap itself and not to flush the caches).
void settleAllocator() {
    std::vector<char> block(1 << 16);
    block[0] = 1;
}

// One round on one tree: the builder, then the floor, each on an empty view.
void measureRound(Tree& tree, BenchRule& rule, ViewHierarchy& view) {
    if (view.isCreate()) view.removeAll();
    settleAllocator();
    auto start = std::chrono::steady_clock::now();
    {
        InspectViewCreaterImpl builder(&rule);
        builder.setSpecNode(tree.spec);
        if (!builder.action()) std::fprintf(stderr, "the build failed\n");
    }
    tree.ours.push_back(seconds(start));

    view.removeAll();
    settleAllocator();
    start = std::chrono::steady_clock::now();
    ViewNode* top = view.appendChild(&view, view.createViewNode(1, ViewNode::KIND_FOLDER, "全体", nullptr));
    std::vector<ViewNode*> kinds;
    for (unsigned int k = 0; k < kFileKinds; ++k) {
        kinds.push_back(view.appendChild(top, view.createViewNode(k + 2, ViewNode::KIND_FOLDER, "種類", nullptr)));
    }
    for (unsigned int i = 0; i < tree.files; ++i) {
        view.appendChild(kinds[i % kFileKinds], view.createFileViewNode(tree.made[i], ViewNode::KIND_FILE));
    }
    tree.floor.push_back(seconds(start));
}

// The drawing packs' view: root / DRAWING (3000) with its management file (3001) and 100
// sub-folders (3004) sharing the drawings (3003), and the other data's folder (3007).
const unsigned int kSubFolders = 100;
const int kDrawingRounds = 101;

struct DrawingTree {
    unsigned int drawings;
    TreeNode* spec;
    std::vector<double> ours;
    std::vector<double> floor;
    size_t oursNodes = 0;
    size_t floorNodes = 0;
};

void makeDrawingTree(moldo_test::DeliveryTree& tree, TreeNode* root, DrawingTree& out) {
    const unsigned int regulation = ROLE_FOLDER | ROLE_REGURATIONFOLDER;
    out.spec = tree.add(root, 3000, regulation, "DRAWING");
    tree.add(out.spec, 3001, ROLE_REALFILE | ROLE_CONTROLFILE, "DRAWING.XML");
    for (unsigned int f = 0; f < kSubFolders; ++f) {
        char name[16];
        std::snprintf(name, sizeof name, "SUB%03u", f + 1);
        TreeNode* sub = tree.add(out.spec, 3004, regulation, name);
        for (unsigned int d = f; d < out.drawings; d += kSubFolders) {
            char file[16];
            std::snprintf(file, sizeof file, "D%07u.P21", d);
            tree.add(sub, 3003, ROLE_REALFILE, file);
        }
    }
    tree.add(out.spec, 3007, regulation, "OTHRS");
}

size_t nodesBelow(const ViewNode* parent) {
    size_t count = 0;
    for (const ViewNode* node = parent->getFirstChild(); node != nullptr; node = node->getNextSibling()) {
        count += 1 + nodesBelow(node);
    }
    return count;
}

template <class Builder>
double buildOnce(IRule& rule, TreeNode* spec, ViewHierarchy& view, size_t& nodes) {
    if (view.isCreate()) view.removeAll();
    settleAllocator();
    const auto start = std::chrono::steady_clock::now();
    {
        Builder builder(&rule);
        builder.setSpecNode(spec);
        if (!builder.action()) std::fprintf(stderr, "the build failed\n");
    }
    const double took = seconds(start);
    nodes = nodesBelow(&view);
    return took;
}

void drawingViewBench(const std::string& folder, ObjectManager& objects, HierarchyManager& hierarchy,
                      ViewHierarchyManager& views) {
    BenchRule rule;
    rule.setProductID(kProduct);
    std::ifstream shipped(std::string(SHIPPED_MASTER_DIR) + "/DOBOKU/DRAWING/H16_06/VIEW_M.XML", std::ios::binary);
    const std::string master((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
    rule.setMaster(117, loadMaster(rz::join(folder, "VIEW_M.XML"), 117, master));
    ViewHierarchy& view = *views.getView(ViewHierarchy::IMAGE_VIEW);
    DrawingTree trees[2];
    trees[0].drawings = 5000;
    trees[1].drawings = 20000;
    {
        moldo_test::DeliveryTree tree(kProduct, objects, hierarchy);
        TreeNode* root = tree.add(nullptr, 0, 0, "ROOT");
        for (DrawingTree& one : trees) makeDrawingTree(tree, root, one);
    }
    // Each timed build follows an untimed one of the same builder on the same tree: the paths take
    // turns over two trees, and the path that came second on a tree would otherwise start from what
    // the first left (the smaller tree in the caches, the allocator's free lists of its nodes), where
    // the first starts from the other tree's build.
    for (int r = 0; r < kDrawingRounds; ++r) {
        for (DrawingTree& one : trees) {
            buildOnce<mlit_doboku_sekkei_drawing_H16_06::ImageViewCreater>(rule, one.spec, view, one.oursNodes);
            one.ours.push_back(
                buildOnce<mlit_doboku_sekkei_drawing_H16_06::ImageViewCreater>(rule, one.spec, view, one.oursNodes));
            buildOnce<ImageViewCreaterImpl>(rule, one.spec, view, one.floorNodes);
            one.floor.push_back(buildOnce<ImageViewCreaterImpl>(rule, one.spec, view, one.floorNodes));
        }
    }
    if (view.isCreate()) view.removeAll();
    std::printf("medians of %d rounds\n", kDrawingRounds);
    const double small = median(trees[0].ours);
    // the goal is set at 5,000 drawings; the larger tree is held to the growth below
    for (const DrawingTree& one : trees) {
        const double ours = median(one.ours);
        const double floor = median(one.floor);
        char goal[24] = "";
        if (&one == &trees[0])
            std::snprintf(goal, sizeof(goal), "goal <= 2.0  %s", ours / floor <= 2.0 ? "met" : "MISSED");
        std::printf(
            "drawing view, %6u drawings: ours %7.3f ms (%zu nodes)  plain builder %7.3f ms (%zu nodes)  "
            "ratio %5.2f  %s\n",
            one.drawings, ours * 1e3, one.oursNodes, floor * 1e3, one.floorNodes, ours / floor, goal);
    }
    const double growth = median(trees[1].ours) / small;
    std::printf("drawing view, 20,000 against 5,000 drawings: %5.2f  goal <= 4.5  %s\n", growth,
                growth <= 4.5 ? "met" : "MISSED");
}

}  // namespace

int viewBench(const std::string& folder) {
    setenv("XDG_DATA_HOME", rz::join(folder, "data").c_str(), 1);
    CoreMain* core = CoreMain::getInstance();
    core->setActiveProductID(kProduct);
    rz::createFolderTree(CoreMain::getMasterPath(kProduct));
    auto* logging = new LoggingManager(MANAGER_TYPE{kProduct, MANAGER_LOGGING});
    auto* hierarchy = new HierarchyManager(MANAGER_TYPE{kProduct, MANAGER_HIERARCHY});
    auto* objects = new ObjectManager(MANAGER_TYPE{kProduct, MANAGER_OBJECT});
    auto* views = new ViewHierarchyManager(MANAGER_TYPE{kProduct, MANAGER_VIEW_HIERARCHY});
    BenchManagers managers({logging, hierarchy, objects, views});
    logging->initialize();
    views->initialize();
    {
        BenchRule rule;
        rule.setMaster(MASTER_STRUCT,
                       loadMaster(rz::join(folder, "STRUCT.XML"), MASTER_STRUCT,
                                  "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<StructMaster><example><roroz_object>"
                                  "<rorozID/></roroz_object></example><roroz_object><rorozID>1201</rorozID>"
                                  "</roroz_object></StructMaster>\n"));
        rule.setMaster(116, loadMaster(rz::join(folder, "VIEW.XML"), 116, viewMaster()));
        ViewHierarchy& view = *views->getView(ViewHierarchy::INSPECTION_VIEW);
        // Both trees stand side by side and the rounds take turns over them, so that the load of
        // the machine weighs on both sizes and both paths alike.
        Tree trees[2];
        trees[0].files = 5000;
        trees[1].files = 20000;
        {
            moldo_test::DeliveryTree tree(kProduct, *objects, *hierarchy);
            TreeNode* root = tree.add(nullptr, 0, 0, "ROOT");
            for (Tree& one : trees) makeTree(tree, root, one);
        }
        for (int r = 0; r < kRounds; ++r) {
            for (Tree& one : trees) measureRound(one, rule, view);
        }
        const Figures small{median(trees[0].ours), median(trees[0].floor)};
        const Figures large{median(trees[1].ours), median(trees[1].floor)};
        std::printf("medians of %d rounds\n", kRounds);
        std::printf("inspection view,  5,000 files: ours %7.3f ms  floor %7.3f ms  ratio %5.2f\n", small.ours * 1e3,
                    small.floor * 1e3,
                    small.ours / small.floor);
        const double vsFloor = large.ours / large.floor;
        const double growth = large.ours / small.ours;
        std::printf("inspection view, 20,000 files: ours %7.3f ms  floor %7.3f ms  ratio %5.2f  goal <= 3.0  %s\n",
                    large.ours * 1e3, large.floor * 1e3, vsFloor, vsFloor <= 3.0 ? "met" : "MISSED");
        std::printf("20,000 against 5,000 files: %5.2f  goal <= 4.5  %s\n", growth, growth <= 4.5 ? "met" : "MISSED");
        if (views->getView(ViewHierarchy::INSPECTION_VIEW)->isCreate()) view.removeAll();
    }
    drawingViewBench(folder, *objects, *hierarchy, *views);
    hierarchy->removeAll();
    objects->removeAll();
    return 0;
}
