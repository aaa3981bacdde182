// ClientViewBench <empty folder>: the client inspection view (SkizzoE, a node per value of
// 格納サブフォルダ) against SkizzoB's inspection view (a node per sub-folder object) on the same
// delivery tree of 5,000 and 20,000 drawing records in 100 sub-folders, in the same run: the
// median of several builds each, the ratio to SkizzoB's (goal: at most 1.5) and the growth of the
// client view from 5,000 to 20,000 (goal: at most 4.5).
#include <skizzob/InspectViewCreater.h>
#include <skizzoe/InspectViewCreater.h>
#include <skizzoe/Rule.h>

#include "BenchPackProduct.h"
#include "BenchTiming.h"
#include "RecordBuilder.h"

#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/SPEC_INFO.h>
#include <garnox/TreeNode.h>
#include <garnox/ViewHierarchy.h>
#include <garnox/ViewHierarchyManager.h>
#include <garnox/ViewNode.h>

#include <win32/path.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

const char* const kClientClass = "発注者/土木/設計";
const char* const kNationalClass = "国土交通省/土木/設計";
const unsigned int kProduct = 4096;
const unsigned int kFolders = 100;
const int kRounds = 7;

double median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

RuleImpl* loadRule(RulesFactoryImpl& rules, const char* specClass, const char* key) {
    SPEC_INFO info;
    info.fileName = "DRAWING.XML";
    info.specClass = specClass;
    info.specKey = key;
    info.controlName = "DRAWING.XML";
    info.ruleID = "2";
    return dynamic_cast<RuleImpl*>(rules.loadRule(specClass, &info));
}

// The tree: the medium's top, its DRAWING folder with the management file, the sub-folders and the drawings in them, each
// naming its sub-folder; the top node.
TreeNode* makeTree(BenchPackProduct& product, moldo_test::RecordBuilder& records, unsigned int drawings) {
    product.hierarchy->removeAll();
    TreeNode* top = product.hierarchy->appendChild(records.makeRecord(3000, "<図面/>", ROLE_XMLDATA | ROLE_FOLDER), nullptr);
    records.makeRecord(3005, "<DRAWING/>", ROLE_XMLDATA | ROLE_FOLDER, 0, "DRAWING", top);
    TreeNode* drawingFolder = top->getLastChild();
    records.makeRecord(3001, "<drawingdata/>", ROLE_XMLDATA | ROLE_CONTROLFILE | ROLE_REALFILE, 3001, "DRAWING.XML",
                       drawingFolder);
    std::vector<TreeNode*> folders;
    char name[32];
    for (unsigned int f = 0; f < kFolders; ++f) {
        std::snprintf(name, sizeof(name), "SUB%03u", f);
        records.makeRecord(3004, "<サブフォルダ/>", ROLE_XMLDATA | ROLE_FOLDER, 0, name, drawingFolder);
        folders.push_back(drawingFolder->getLastChild());
    }
    for (unsigned int i = 0; i < drawings; ++i) {
        std::snprintf(name, sizeof(name), "SUB%03u", i % kFolders);
        char file[32];
        std::snprintf(file, sizeof(file), "D1PL%04uZ.P21", i);
        records.makeRecord(3003,
                           std::string("<図面情報><図面ファイル名>") + file + "</図面ファイル名><格納サブフォルダ>" + name +
                               "</格納サブフォルダ></図面情報>",
                           ROLE_XMLDATA | ROLE_REALFILE, 3003, file, folders[i % kFolders]);
    }
    return top;
}

size_t nodesBelow(const ViewNode* parent) {
    size_t count = 0;
    for (const ViewNode* node = parent->getFirstChild(); node != nullptr; node = node->getNextSibling()) {
        count += 1 + nodesBelow(node);
    }
    return count;
}

// The seconds of one build of the view by `builder` on an empty view; false when it fails.
bool build(ViewCreaterImpl& builder, ViewHierarchy& view, TreeNode* top, double& seconds) {
    if (view.isCreate()) view.removeAll();
    builder.setSpecNode(top);
    bool built = false;
    seconds = bench::secondsOf([&] { built = builder.action(); });
    return built;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: ClientViewBench <empty folder>\n");
        return 2;
    }
    const std::string folder = rz::programPath(argv[1]);
    setenv("XDG_DATA_HOME", rz::join(folder, "data").c_str(), 1);
    auto* views = new ViewHierarchyManager(MANAGER_TYPE{kProduct, MANAGER_VIEW_HIERARCHY});
    BenchPackProduct product(kProduct, SHIPPED_MASTER_DIR, kClientClass, {views});
    views->initialize();
    RuleImpl* client = loadRule(*product.rules, kClientClass, "H19_04");
    RuleImpl* national = loadRule(*product.rules, kNationalClass, "H16_06");
    if (client == nullptr || national == nullptr) {
        std::fprintf(stderr, "the drawing packs did not load\n");
        return 1;
    }
    ViewHierarchy& view = *views->getView(ViewHierarchy::INSPECTION_VIEW);
    double clientSmall = 0;
    for (unsigned int drawings : {5000u, 20000u}) {
        moldo_test::RecordBuilder records(kProduct, *product.objects, *product.hierarchy);
        TreeNode* top = makeTree(product, records, drawings);
        std::vector<double> ours, floor;
        size_t ourNodes = 0, theirNodes = 0;
        for (int round = 0; round < kRounds; ++round) {
            double seconds = 0;
            mlit_doboku_sekkei_drawing_H16_06::InspectViewCreater skizzoB(national);
            if (!build(skizzoB, view, top, seconds)) {
                std::fprintf(stderr, "SkizzoB's view was not built\n");
                return 1;
            }
            floor.push_back(seconds);
            theirNodes = nodesBelow(&view);
            mlit_doboku_sekkei_drawing_vi_vesk_H19_04::InspectViewCreater skizzoE(client);
            if (!build(skizzoE, view, top, seconds)) {
                std::fprintf(stderr, "the client view was not built\n");
                return 1;
            }
            ours.push_back(seconds);
            ourNodes = nodesBelow(&view);
        }
        const double mine = median(ours), theirs = median(floor);
        if (drawings == 5000) clientSmall = mine;
        // the client view lists each drawing below its first folder's node and again below its
        // sub-folder's: about twice SkizzoB's nodes
        std::printf("inspection view on %6u drawings in %u sub-folders  SkizzoE %8.4f s (%zu nodes)  SkizzoB %8.4f s "
                    "(%zu nodes)  ratio %5.2f  goal <= 1.5  %s\n",
                    drawings, kFolders, mine, ourNodes, theirs, theirNodes, mine / theirs,
                    mine / theirs <= 1.5 ? "met" : "MISSED");
        if (drawings == 20000) {
            std::printf("growth of the client view 5,000 -> 20,000: %5.2f  goal <= 4.5  %s\n", mine / clientSmall,
                        mine / clientSmall <= 4.5 ? "met" : "MISSED");
        }
    }
    return 0;
}
