// PedrelViewBench <empty folder>: the soil-test inspection view of December 2008 (a node per data
// folder with its result-list node and sheets) against the engine's plain inspection builder on the
// same rule, masters and tree, in the same run. The tree stands as a reading leaves it: BORING/TEST
// with the management file, 2,000 data folders (each with its record and one data sheet, named
// like the guideline's BRG, BRG…A and SIT folders) and the 2,000 result-list files their records
// name. The engine's plain builder makes only the master's few nodes on that tree, so beside it
// the floor that makes the same view: every node of ours created and appended directly, without
// a search. Goal: ours <= 3 x the floor. Medians of several builds each. For comparison only, the
// floor with the reading that no view of these folders can skip: one walk below BORING/TEST reading
// each data folder's place name, folder name and list file names from its record (as ours reads
// them) and each list file's name.
#include <pedrelc/InspectViewCreater.h>

#include "BenchPackProduct.h"
#include "BenchTiming.h"
#include "RecordBuilder.h"

#include <moldo/InspectViewCreaterImpl.h>
#include <moldo/RoleAccess.h>
#include <moldo/RuleStructure.h>

#include <brume/StringUtil.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/NodeIterator.h>
#include <garnox/RorozXmlData.h>
#include <garnox/StructMasterOperator.h>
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

const char* const kSpecClass = "国土交通省/土木/設計";
const unsigned int kProduct = 4097;
unsigned int kFolders = 2000;  // another count as the second argument (profiling)
int kRounds = 9;

double median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

size_t nodesBelow(const ViewNode* parent) {
    size_t count = 0;
    for (const ViewNode* node = parent->getFirstChild(); node != nullptr; node = node->getNextSibling()) {
        count += 1 + nodesBelow(node);
    }
    return count;
}

// The folder's code and place name: every tenth an existing borehole (BRG…A), every tenth after
// that a site (SIT…), the others plain borings.
void folderNames(unsigned int i, std::string& code, std::string& place, std::string& list) {
    if (i % 10 == 1) {
        code = formatString("BRG%04uA", i);
        list = formatString("STA%04u", i);
    } else if (i % 10 == 2) {
        code = formatString("SIT%04u", i);
        list = formatString("STS%04u", i);
    } else {
        code = formatString("BRG%04u", i);
        list = formatString("STB%04u", i);
    }
    place = formatString("BOR-%u", i);
}

// The delivery tree of one reading; the node of BORING/TEST.
TreeNode* makeTree(BenchPackProduct& product, StructMasterOperator& structure, moldo_test::RecordBuilder& records) {
    const auto object = [&](unsigned int kind, const std::string& name, TreeNode* parent) {
        IRoroz* made = product.objects->create(ROROZ_TYPE{kProduct, kind, structure.getRoleType(kind)}, 0);
        made->setName(name);
        return product.hierarchy->appendChild(made, parent);
    };
    const auto record = [&](unsigned int kind, const std::string& xml, const std::string& name, TreeNode* parent) {
        return records.makeRecord(kind, xml, structure.getRoleType(kind) | ROLE_XMLDATA, kind, name, parent)
            ->getTreeMainRef();
    };
    TreeNode* root = product.hierarchy->appendChild(
        product.objects->create(ROROZ_TYPE{kProduct, 0, ROLE_ROOTFOLDER | ROLE_FOLDER}, 0), nullptr);
    TreeNode* boring = object(5000, "BORING", root);
    TreeNode* test = object(5003, "TEST", boring);
    record(5013, "<grndtstdata/>", "GRNDTST.XML", test);
    std::string code, place, list;
    for (unsigned int i = 1; i <= kFolders; ++i) {
        folderNames(i, code, place, list);
        TreeNode* folder = record(5018,
                                  "<試験情報><地点名>" + place + "</地点名><フォルダ名>" + code +
                                      "</フォルダ名><電子土質試験結果一覧表ファイル名>" + list +
                                      ".PDF</電子土質試験結果一覧表ファイル名></試験情報>",
                                  code, test);
        record(5019, "<各種試験情報><試験名称>t</試験名称></各種試験情報>", "TS001001.PDF", folder);
    }
    for (unsigned int i = 1; i <= kFolders; ++i) {
        folderNames(i, code, place, list);
        object(5101, list + ".PDF", test);
    }
    return test;
}

// A built view's nodes in walk order, each with its parent's place (0 the view itself).
struct Shape {
    size_t parent;
    unsigned int id;
    ViewNode::NodeKind kind;
    std::string name;
    IRoroz* reference;
    bool file;
};

void shapeOf(const ViewNode* parent, size_t place, std::vector<Shape>& out) {
    for (const ViewNode* node = parent->getFirstChild(); node != nullptr; node = node->getNextSibling()) {
        const bool file = (node->getNodeKind() & ViewNode::KIND_FILE) != 0 && node->getReference() != nullptr;
        out.push_back({place, node->getNodeID(), node->getNodeKind(), node->getName(), node->getReference(), file});
        shapeOf(node, out.size(), out);
    }
}

// The seconds of making the shape's nodes in an empty view.
double makeDirectly(ViewHierarchy& view, const std::vector<Shape>& shape) {
    if (view.isCreate()) view.removeAll();
    return bench::secondsOf([&] {
        std::vector<ViewNode*> made(shape.size() + 1, &view);
        for (size_t i = 0; i < shape.size(); ++i) {
            const Shape& one = shape[i];
            ViewNode* node = one.file ? view.createFileViewNode(one.reference, one.kind)
                                      : view.createViewNode(one.id, one.kind, one.name, one.reference);
            made[i + 1] = view.appendChild(made[one.parent], node);
        }
    });
}

volatile size_t g_readBytes = 0;

// The seconds of the walk and the reads; `read` counts the values read.
double readDirectly(TreeNode* test, size_t& read) {
    read = 0;
    return bench::secondsOf([&] {
        size_t bytes = 0;
        NodeIterator walk(test, true, nullptr);
        for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
            IRoroz* object = node->getReference();
            if (object == nullptr) continue;
            const unsigned int kind = object->getType().rorozID;
            if (kind == 5101) {
                bytes += object->getName().size();
                ++read;
                continue;
            }
            if (kind != 5018) continue;
            RorozXmlData* record = getRole<RorozXmlData>(object, ROLE_XMLDATA);
            if (record == nullptr) continue;
            for (const char* element :
                 {"地点名", "フォルダ名", "電子土質試験結果一覧表ファイル名", "土質試験結果一覧表データファイル名"}) {
                bytes += record->getData(element).size();
                ++read;
            }
        }
        g_readBytes = bytes;  // kept, so that the reads are not left out
    });
}

template <class Builder>
double buildOnce(RuleImpl* rule, TreeNode* spec, ViewHierarchy& view, size_t& nodes) {
    if (view.isCreate()) view.removeAll();
    bool built = false;
    const double seconds = bench::secondsOf([&] {
        Builder builder(rule);
        builder.setSpecNode(spec);
        built = builder.action();
    });
    if (!built) std::fprintf(stderr, "a view was not built\n");
    nodes = nodesBelow(&view);
    return seconds;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: PedrelViewBench <empty folder> [data folders [rounds]]\n");
        return 2;
    }
    if (argc >= 3) kFolders = static_cast<unsigned int>(std::strtoul(argv[2], nullptr, 10));
    if (argc == 4) kRounds = static_cast<int>(std::strtol(argv[3], nullptr, 10));
    const std::string folder = rz::programPath(argv[1]);
    setenv("XDG_DATA_HOME", rz::join(folder, "data").c_str(), 1);
    auto* views = new ViewHierarchyManager(MANAGER_TYPE{kProduct, MANAGER_VIEW_HIERARCHY});
    auto* media = new MediaInfoManager(MANAGER_TYPE{kProduct, MANAGER_MEDIA_INFO});
    media->setMediaInfoRootPath(rz::join(folder, "mediainfo"));
    BenchPackProduct product(kProduct, SHIPPED_MASTER_DIR, kSpecClass, {views, media});
    views->initialize();
    RuleImpl* rule = product.loadRule("GRNDTST.XML", "H20_08", "1");
    std::unique_ptr<StructMasterOperator> structure =
        moldo::openMasterOperator<StructMasterOperator>(moldo::ruleMaster(rule, MASTER_STRUCT));
    if (rule == nullptr || !structure) {
        std::fprintf(stderr, "the soil-test rule did not load\n");
        return 1;
    }
    moldo_test::RecordBuilder records(kProduct, *product.objects, *product.hierarchy);
    TreeNode* test = makeTree(product, *structure, records);
    ViewHierarchy& view = *views->getView(ViewHierarchy::INSPECTION_VIEW);
    std::vector<double> ours, plain, floor, reading;
    size_t valuesRead = 0;
    size_t oursNodes = 0, plainNodes = 0;
    std::vector<Shape> shape;
    for (int round = 0; round < kRounds; ++round) {
        plain.push_back(buildOnce<InspectViewCreaterImpl>(rule, test, view, plainNodes));
        ours.push_back(buildOnce<mlit_doboku_kouji_BORING_TEST_H20_08::InspectViewCreater>(rule, test, view, oursNodes));
        if (shape.empty()) shapeOf(&view, 0, shape);
        floor.push_back(makeDirectly(view, shape));
    }
    // apart from the rounds above, so that it does not change the memory the builds above find
    for (int round = 0; round < kRounds; ++round) reading.push_back(readDirectly(test, valuesRead));
    if (view.isCreate()) view.removeAll();
    const double mine = median(ours), direct = median(floor), engine = median(plain);
    std::printf("inspection view, %u data folders and %u result lists: ours %8.4f s (%zu nodes)\n", kFolders, kFolders,
                mine, oursNodes);
    std::printf("  the same nodes made directly %8.4f s  ratio %6.2f  goal <= 3.0  %s\n", direct, mine / direct,
                mine / direct <= 3.0 ? "met" : "MISSED");
    std::printf("  the engine's plain builder   %8.4f s (%zu nodes)  ratio %6.2f\n", engine, plainNodes, mine / engine);
    const double read = median(reading);
    std::printf("  (for comparison: the floor and the tree's values read, %zu of them, %8.4f s  ratio %6.2f)\n",
                valuesRead, direct + read, mine / (direct + read));
    structure.reset();
    return 0;
}
