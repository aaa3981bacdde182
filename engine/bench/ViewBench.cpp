// The inspection view builder's action on trees of 5,000 and 20,000 files (half of them in one
// folder) with a view master of 20 records, against its floor: creating and appending the same
// file view nodes under the same folder nodes, without walking the tree through filters.
#include "ViewBench.h"

#include "DeliveryTree.h"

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

// One tree of `files` files; the best of `rounds` runs of each path.
Figures measure(unsigned int files, BenchRule& rule, HierarchyManager& hierarchy, ObjectManager& objects,
                ViewHierarchy& view, int rounds) {
    hierarchy.removeAll();
    objects.removeAll();
    moldo_test::DeliveryTree tree(kProduct, objects, hierarchy);
    TreeNode* root = tree.add(nullptr, 0, 0, "ROOT");
    TreeNode* spec = tree.add(root, kSpecKind, ROLE_FOLDER, "SPEC");
    std::vector<TreeNode*> folders;
    for (unsigned int f = 0; f < kFolders; ++f) {
        folders.push_back(tree.add(spec, kFolderKind, ROLE_FOLDER, "F" + std::to_string(f)));
    }
    std::vector<IRoroz*> made;
    for (unsigned int i = 0; i < files; ++i) {
        TreeNode* folder = i < files / 2 ? folders[0] : folders[1 + i % (kFolders - 1)];
        made.push_back(tree.add(folder, kFirstFileKind + i % kFileKinds, ROLE_REALFILE, "FILE" + std::to_string(i))
                           ->getReference());
    }
    Figures best{1e30, 1e30};
    for (int r = 0; r < rounds; ++r) {
        if (view.isCreate()) view.removeAll();
        auto start = std::chrono::steady_clock::now();
        {
            InspectViewCreaterImpl builder(&rule);
            builder.setSpecNode(spec);
            if (!builder.action()) std::fprintf(stderr, "the build failed\n");
        }
        best.ours = std::min(best.ours, seconds(start));

        view.removeAll();
        start = std::chrono::steady_clock::now();
        ViewNode* top = view.appendChild(&view, view.createViewNode(1, ViewNode::KIND_FOLDER, "全体", nullptr));
        std::vector<ViewNode*> kinds;
        for (unsigned int k = 0; k < kFileKinds; ++k) {
            kinds.push_back(view.appendChild(top, view.createViewNode(k + 2, ViewNode::KIND_FOLDER, "種類", nullptr)));
        }
        for (unsigned int i = 0; i < files; ++i) {
            view.appendChild(kinds[i % kFileKinds], view.createFileViewNode(made[i], ViewNode::KIND_FILE));
        }
        best.floor = std::min(best.floor, seconds(start));
    }
    return best;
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
    const std::vector<RorozManager*> managers{logging, hierarchy, objects, views};
    for (RorozManager* manager : managers) core->appendManager(manager->getType(), manager);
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
        const Figures small = measure(5000, rule, *hierarchy, *objects, view, 20);
        const Figures large = measure(20000, rule, *hierarchy, *objects, view, 10);
        std::printf("inspection view,  5,000 files: ours %8.4f s  floor %8.4f s  ratio %5.2f\n", small.ours, small.floor,
                    small.ours / small.floor);
        const double vsFloor = large.ours / large.floor;
        const double growth = large.ours / small.ours;
        std::printf("inspection view, 20,000 files: ours %8.4f s  floor %8.4f s  ratio %5.2f  goal <= 3.0  %s\n",
                    large.ours, large.floor, vsFloor, vsFloor <= 3.0 ? "met" : "MISSED");
        std::printf("20,000 against 5,000 files: %5.2f  goal <= 4.5  %s\n", growth, growth <= 4.5 ? "met" : "MISSED");
        if (views->getView(ViewHierarchy::INSPECTION_VIEW)->isCreate()) view.removeAll();
    }
    hierarchy->removeAll();
    objects->removeAll();
    for (auto it = managers.rbegin(); it != managers.rend(); ++it) {
        core->appendManager((*it)->getType(), nullptr);
        delete *it;
    }
    return 0;
}
