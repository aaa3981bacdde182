#include <skizzob/DrawingViewCreater.h>

#include <rulepack/ViewWorkingCopy.h>

#include <moldo/RuleMaster.h>

#include <brume/IMaster.h>
#include <brume/IRule.h>
#include <brume/MASTER_TYPE.h>
#include <brume/MasterItem.h>
#include <garnox/Filter.h>
#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/TreeNode.h>
#include <garnox/ViewDefMasterOperator.h>
#include <garnox/ViewHierarchy.h>

#include <new>

namespace mlit_doboku_sekkei_drawing_H16_06 {

namespace {

const unsigned int kWorkingMasterType = 102;
const unsigned int kDrawingFolderObject = 3000;
// The shipped structure puts the DRAWING folder (3005) below the medium's top (3000): the
// drawing folder's files hang below 3005.
const unsigned int kDrawingFolder = 3005;
const unsigned int kOtherDataFolder = 3007;
const unsigned int kSubFolder = 3004;
const unsigned int kDrawingFile = 3003;
const unsigned int kDrawingNode = 3000;
const unsigned int kOtherDataNode = 3300;
const unsigned int kFirstSubFolderNode = 3002;

void put(MasterData& record, const char* name, const MasterItem& value) {
    if (!record.setParam(name, value)) record.appendParam(name, value);
}

}  // namespace

template <class Base>
DrawingViewCreater<Base>::DrawingViewCreater(IRule* rule, unsigned int viewMaster, const std::string& folderPath)
    : Base(rule),
      m_pViewDefMaster(new (std::nothrow) IMaster(MASTER_TYPE{rule->getProductID(), kWorkingMasterType})),
      m_viewMaster(viewMaster),
      m_folderPath(folderPath) {}

template <class Base>
DrawingViewCreater<Base>::~DrawingViewCreater() = default;

template <class Base>
void DrawingViewCreater<Base>::createChildren(MasterData& record, ViewNode* node) {
    if (node->getNodeKind() == ViewNode::KIND_USERFOLDER) {
        Base::createChildren(record, node);
        return;
    }
    std::unique_ptr<Filter> filter(this->createFilter(record, node));
    if (!filter) return;
    bool deep = true;
    TreeNode* start = (node->getNodeKind() & ViewNode::KIND_USERFOLDER) != 0 ? this->getUserFolderNode(record, deep)
                                                                             : this->getRootNode(record);
    if (start == nullptr) return;
    NodeIterator walk(start, deep, filter.get());
    for (TreeNode* found = walk.getNext(); found != nullptr; found = walk.getNext()) {
        if (!this->checkTargetNode(found, node)) continue;
        TreeNode* holder = found->getParentNode();
        IRoroz* folder = holder == nullptr ? nullptr : holder->getReference();
        if (folder == nullptr || !createChildren_getRegistFlag(folder, node)) continue;
        ViewNode* child = this->createChildViewNode(found);
        if (child == nullptr) continue;
        if (this->isRegistFileViewNode(child, node)) {
            this->m_pViewHierarchy->appendChild(node, child);
        } else {
            delete child;
        }
    }
}

template <class Base>
IMaster* DrawingViewCreater<Base>::getViewDefMasterExtend() {
    // No view master: no view, and nothing to log.
    if (m_pViewDefMaster == nullptr || ruleMaster(this->getIRule(), m_viewMaster) == nullptr) return nullptr;
    std::unique_ptr<ViewDefMasterOperator> op =
        rz::pack::openViewWorkingCopy(this->getIRule(), m_viewMaster, "MST_IMAGE_VIEWDEF", m_pViewDefMaster.get());
    if (!op) return nullptr;
    unsigned int nodeID = kFirstSubFolderNode;
    if (this->m_pSpecNode != nullptr) {
        RorozIDFilter filter(kSubFolder, false);
        NodeIterator walk(this->m_pSpecNode, true, &filter);
        for (TreeNode* found = walk.getNext(); found != nullptr; found = walk.getNext()) {
            IRoroz* folder = found->getReference();
            if (folder == nullptr) continue;
            MasterData record = op->appendData();
            put(record, ViewDefMasterOperator::VDM_NODEID, MasterItem(nodeID));
            put(record, ViewDefMasterOperator::VDM_PATH, m_folderPath);
            put(record, ViewDefMasterOperator::VDM_NAME, subFolderRecordName(folder->getName()));
            put(record, ViewDefMasterOperator::VDM_NODE_KIND, "2");
            put(record, ViewDefMasterOperator::VDM_WNDTYPE, "30");
            put(record, ViewDefMasterOperator::VDM_DENNOID, std::to_string(kDrawingFile));
            ++nodeID;
        }
    }
    finishViewDef(*op);
    return m_pViewDefMaster.get();
}

template <class Base>
bool DrawingViewCreater<Base>::createChildren_getRegistFlag(IRoroz* folder, ViewNode* parent) {
    const unsigned int kind = folder->getType().rorozID;
    if (kind == kDrawingFolderObject || kind == kDrawingFolder) {
        return parent != nullptr && parent->getNodeID() == kDrawingNode;
    }
    if (kind == kOtherDataFolder) return parent != nullptr && parent->getNodeID() == kOtherDataNode;
    if (parent == nullptr) return false;
    return !folder->getName().empty() && folder->getName() == parent->getName();
}

template <class Base>
bool DrawingViewCreater<Base>::sortFolder(ViewDefMasterOperator&) {
    return true;
}

template <class Base>
std::string DrawingViewCreater<Base>::subFolderRecordName(const std::string& folderName) {
    return folderName;
}

template <class Base>
bool DrawingViewCreater<Base>::finishViewDef(ViewDefMasterOperator& op) {
    return sortFolder(op);
}

template class DrawingViewCreater<ImageViewCreaterImpl>;
template class DrawingViewCreater<InspectViewCreaterImpl>;

}  // namespace mlit_doboku_sekkei_drawing_H16_06
