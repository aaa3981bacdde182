#include <pedrelc/ImageViewCreater.h>

#include <pedrela/SoilKinds.h>

#include <rulepack/NumberText.h>

#include <garnox/Filter.h>
#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/TreeNode.h>
#include <garnox/ViewDefMasterOperator.h>
#include <garnox/ViewHierarchy.h>

#include <win32/mbstring.h>

#include <memory>

namespace mlit_doboku_kouji_BORING_TEST_H20_08 {

namespace {

const unsigned int kBrowsingViewMaster = 117;
const char* const kResults = "土質試験結果";

// The result list files' name prefixes and the nodes that list them.
const struct {
    const char* prefix;
    const char* node;
} kResultNodes[] = {{"STB", "当該調査"}, {"STA", "既設孔"}, {"STS", "サイト"}};

}  // namespace

ImageViewCreater::ImageViewCreater(IRule* rule) : ImageViewSteps(rule, kBrowsingViewMaster) {}

ImageViewCreater::~ImageViewCreater() = default;

std::string ImageViewCreater::labelOf(const std::string& name) {
    if (name.size() <= 3) return name;
    const std::string head = name.substr(0, 3);
    for (const auto& result : kResultNodes) {
        if (rz::mbEqualsNoCase(head, result.prefix)) return result.node;
    }
    return head;
}

void ImageViewCreater::createChildren(MasterData& record, ViewNode* node) {
    std::unique_ptr<Filter> filter(createFilter(record, node));
    if (!filter) return;
    ImageViewSteps::createChildren(record, node);
    if (m_pSpecNode == nullptr) return;
    const std::string name = record.getParam(ViewDefMasterOperator::VDM_NAME).toString();
    NodeIterator walk(m_pSpecNode, true, nullptr);
    for (TreeNode* found = walk.getNext(); found != nullptr; found = walk.getNext()) {
        IRoroz* object = found->getReference();
        if (object == nullptr || !rz::mbEqualsNoCase(labelOf(object->getName()), name)) continue;
        ViewNode* child = m_pViewHierarchy->createFileViewNode(object, ViewNode::KIND_FILE);
        if (child == nullptr) continue;
        if (isRegistFileViewNode(child, node)) {
            m_pViewHierarchy->appendChild(node, child);
        } else {
            delete child;
        }
    }
}

bool ImageViewCreater::setDataSheetFolder(ViewDefMasterOperator& op) {
    if (m_pSpecNode == nullptr) return true;
    bool first = true;
    RorozIDFilter filter(mlit_doboku_kouji_BORING_TEST_H15_07::soil::kDataFolder, true);
    NodeIterator walk(m_pSpecNode, true, &filter);
    for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
        IRoroz* folder = node->getReference();
        if (folder == nullptr) continue;
        if (first) setDoshituSikenKekkaFolder(folder, op);
        first = false;
        if (!setDataSheetFolder(folder, op)) return false;
    }
    return true;
}

bool ImageViewCreater::setDataSheetFolder(IRoroz* folder, ViewDefMasterOperator& op) {
    return appendDataFolder(folder, op, [&](const std::string& path) { return setGraph_Sketch_PicFolder(path, folder, op); });
}

bool ImageViewCreater::setDoshituSikenKekkaFolder(IRoroz*, ViewDefMasterOperator& op) {
    std::string path;
    for (unsigned int i = 1; i <= op.getCount(); ++i) {
        const MasterData record = op.indexOf(i);
        if (static_cast<unsigned int>(rz::pack::leadingInt(record.getParam(ViewDefMasterOperator::VDM_DENNOID).toString())) ==
            kResultsRecordKind) {
            path = record.getParam(ViewDefMasterOperator::VDM_PATH).toString();
            break;
        }
    }
    const std::string results = getJoinPathName(path, kResults, PATH_CHILD);
    MasterData top = op.appendData();
    ImportData(path, kResults, top, kResultListKind, mlit_doboku_kouji_BORING_TEST_H15_07::soil::kDataFolder);
    for (const auto& result : kResultNodes) {
        MasterData record = op.appendData();
        ImportData(results, result.node, record, 0, 0);
    }
    return true;
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H20_08
