#include <skizzob/DrawingViewCreater.h>

#include <rulepack/ViewWorkingCopy.h>

#include <moldo/RuleMaster.h>
#include <moldo/ViewCreateFilter.h>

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

#include <algorithm>
#include <new>
#include <unordered_map>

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

void put(MasterData& record, const std::string& name, const MasterItem& value) {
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
    if (this->isIndexedWalk(*filter, start, deep)) {
        // the folders this node takes: their runs of files, merged back into walk order
        std::vector<std::pair<unsigned int, unsigned int>>& spans = m_spans;
        spans.clear();
        size_t folders = 0;
        size_t files = 0;
        const auto& byKind = static_cast<const ViewCreateFilter&>(*filter);
        const KindGroups& kinds = filesByFolder(byKind.getRorozID());
        const auto take = [&](size_t at) {
            const FolderFiles& group = kinds.groups[at];
            if (!createChildren_getRegistFlag(group.folder, node)) return;
            for (unsigned int run = group.firstRun; run != kNoRun; run = kinds.runs[run].next) {
                spans.emplace_back(kinds.runs[run].begin, kinds.runs[run].end);
                files += kinds.runs[run].end - kinds.runs[run].begin;
            }
            ++folders;
        };
        // the groups the node can take, in the groups' order
        const auto named = kinds.byName.find(node->getName());
        const size_t firstNamed = named == kinds.byName.end() ? kNoGroup : named->second;
        if (firstNamed == kNoGroup || kinds.special.empty()) {
            for (size_t at : kinds.special) take(at);
            for (size_t at = firstNamed; at != kNoGroup; at = kinds.groups[at].nextOfName) take(at);
        } else {
            std::vector<size_t> candidates = kinds.special;
            for (size_t at = firstNamed; at != kNoGroup; at = kinds.groups[at].nextOfName) candidates.push_back(at);
            std::sort(candidates.begin(), candidates.end());
            for (size_t at : candidates) take(at);
        }
        // one folder's runs come in walk order; several folders' runs interleave
        if (folders > 1) std::sort(spans.begin(), spans.end());
        this->reserveFileNodes(node, files);
        // the groups hold only files of the kind: a filter that asks nothing more passes them all
        const bool all = byKind.isKindOnly();
        // the node a few files ahead asked for while the present one is placed
        const unsigned int kAhead = 8;
        for (const auto& span : spans) {
            for (unsigned int at = span.first; at < span.second; ++at) {
                if (at + kAhead < span.second) __builtin_prefetch(kinds.files[at + kAhead]);
                TreeNode* file = kinds.files[at];
                if (all || filter->isMatch(*file)) this->addFileNode(file, node);
            }
        }
        return;
    }
    NodeIterator walk(start, deep, filter.get());
    for (TreeNode* found = walk.getNext(); found != nullptr; found = walk.getNext()) {
        TreeNode* holder = found->getParentNode();
        IRoroz* folder = holder == nullptr ? nullptr : holder->getReference();
        if (folder != nullptr && createChildren_getRegistFlag(folder, node)) this->addFileNode(found, node);
    }
}

template <class Base>
const typename DrawingViewCreater<Base>::KindGroups& DrawingViewCreater<Base>::filesByFolder(unsigned int kind) {
    auto known = m_filesByFolder.find(kind);
    if (known != m_filesByFolder.end()) return known->second;
    KindGroups& kinds = m_filesByFolder[kind];
    std::vector<FolderFiles>& groups = kinds.groups;
    std::vector<FileRun>& runs = kinds.runs;
    std::unordered_map<IRoroz*, size_t> groupOf;
    // a folder's files follow each other in the walk: a file of the folder before extends its run
    TreeNode* lastHolder = nullptr;
    std::vector<TreeNode*>& files = kinds.files;
    this->appendNodesOfKind(kind, files);
    const auto count = static_cast<unsigned int>(files.size());
    // a kind's nodes lie scattered over a large tree: the node a few places ahead is asked for
    // while the present one is looked at
    const unsigned int kAhead = 8;
    for (unsigned int at = 0; at < count; ++at) {
        if (at + kAhead < count) __builtin_prefetch(files[at + kAhead]);
        TreeNode* holder = files[at]->getParentNode();
        if (!runs.empty() && holder == lastHolder) {
            runs.back().end = at + 1;
            continue;
        }
        lastHolder = holder;
        IRoroz* folder = holder == nullptr ? nullptr : holder->getReference();
        auto known = groupOf.find(folder);
        if (known == groupOf.end()) {
            known = groupOf.emplace(folder, groups.size()).first;
            groups.push_back(FolderFiles{folder, kNoRun, kNoRun, kNoGroup});
        }
        FolderFiles& group = groups[known->second];
        const auto run = static_cast<unsigned int>(runs.size());
        if (group.lastRun != kNoRun && group.lastRun + 1 == run) {
            // another node of the same folder object right after: one run
            runs.back().end = at + 1;
            continue;
        }
        runs.push_back(FileRun{at, at + 1, kNoRun});
        if (group.firstRun == kNoRun) {
            group.firstRun = run;
        } else {
            runs[group.lastRun].next = run;
        }
        group.lastRun = run;
    }
    // from the last group to the first, so that each name's chain runs in the groups' order
    for (size_t at = groups.size(); at-- > 0;) {
        IRoroz* folder = groups[at].folder;
        if (folder == nullptr) continue;
        const unsigned int folderKind = folder->getType().rorozID;
        if (folderKind == kDrawingFolderObject || folderKind == kDrawingFolder || folderKind == kOtherDataFolder) {
            kinds.special.push_back(at);
        } else if (!folder->getName().empty()) {
            const auto first = kinds.byName.emplace(folder->getName(), at);
            if (!first.second) {
                groups[at].nextOfName = first.first->second;
                first.first->second = at;
            }
        }
    }
    std::reverse(kinds.special.begin(), kinds.special.end());
    return kinds;
}

template <class Base>
IMaster* DrawingViewCreater<Base>::getViewDefMasterExtend() {
    // a new build: the tree may have changed since the last one
    m_filesByFolder.clear();
    // No view master: no view, and nothing to log.
    if (m_pViewDefMaster == nullptr || ruleMaster(this->getIRule(), m_viewMaster) == nullptr) return nullptr;
    std::unique_ptr<ViewDefMasterOperator> op =
        rz::pack::openViewWorkingCopy(this->getIRule(), m_viewMaster, "MST_IMAGE_VIEWDEF", m_pViewDefMaster.get());
    if (!op) return nullptr;
    unsigned int nodeID = kFirstSubFolderNode;
    // what every sub-folder's record holds alike, made once for all of them
    const std::string nodeIDName = ViewDefMasterOperator::VDM_NODEID;
    const std::string pathName = ViewDefMasterOperator::VDM_PATH;
    const std::string nameName = ViewDefMasterOperator::VDM_NAME;
    const std::string kindName = ViewDefMasterOperator::VDM_NODE_KIND;
    const std::string windowName = ViewDefMasterOperator::VDM_WNDTYPE;
    const std::string objectName = ViewDefMasterOperator::VDM_DENNOID;
    const MasterItem path(m_folderPath);
    const MasterItem fileList("2");
    const MasterItem window("30");
    const MasterItem drawings(std::to_string(kDrawingFile));
    const auto appendSubFolder = [&](TreeNode* found) {
        IRoroz* folder = found->getReference();
        if (folder == nullptr) return;
        MasterData record = op->appendData();
        put(record, nodeIDName, MasterItem(nodeID));
        put(record, pathName, path);
        put(record, nameName, subFolderRecordName(folder->getName()));
        put(record, kindName, fileList);
        put(record, windowName, window);
        put(record, objectName, drawings);
        ++nodeID;
    };
    // every node of a sub-folder below the guideline node, in walk order: from the build's index when
    // there is one
    if (this->m_pSpecNode != nullptr && !this->forEachNodeOfKind(kSubFolder, appendSubFolder)) {
        RorozIDFilter subFolders(kSubFolder, false);
        NodeIterator walk(this->m_pSpecNode, true, &subFolders);
        for (TreeNode* found = walk.getNext(); found != nullptr; found = walk.getNext()) appendSubFolder(found);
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
