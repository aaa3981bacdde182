/*
 * Builds the folder view for inspection by adding a folder for each sub-folder value found in the
 * drawings to a working copy of the view master. getViewDefMasterExtend starts a build: it resets
 * the shared state, appends the folder records and, where it can, leaves the drawings grouped by
 * value in m_bySubFolder. createChildren fills a folder from those groups through subFolderNodes,
 * or by a filtered walk of the hierarchy when they cannot serve. setSelf_ViewHierarchy keeps
 * siblings in node id order, and checkRegistFolder takes out folders that show nothing of their
 * own.
 */
#include <skizzoe/InspectViewCreater.h>

#include <rulepack/ViewWorkingCopy.h>

#include <moldo/RoleAccess.h>

#include <brume/IMaster.h>
#include <brume/IRule.h>
#include <brume/MASTER_TYPE.h>
#include <brume/MasterItem.h>
#include <brume/StringUtil.h>
#include <garnox/CommonFunction.h>
#include <garnox/Filter.h>
#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>
#include <garnox/TreeNode.h>
#include <garnox/ViewDefMasterOperator.h>
#include <garnox/ViewHierarchy.h>

#include <win32/mbstring.h>

#include <cstdlib>
#include <new>
#include <typeinfo>

namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04 {

namespace {
const unsigned int kWorkingMasterType = 102;
const unsigned int kInspectionViewMaster = 116;
const unsigned int kFirstAddedNode = 3100;
const char* const kSubFolderElement = "格納サブフォルダ";
const char* const kOthersValue = "その他";
const char* const kIndex = "index";
const char* const kFirstIndex = "1";
const char* const kBuildFailed = "ViewHierarchyの生成に失敗しました。";

std::string textOf(const MasterData& record, const char* name) { return record.getParam(name).toString(); }

// Text that does not begin with a number, empty text included, gives 0.
unsigned int numberOf(const MasterData& record, const char* name) {
    return static_cast<unsigned int>(std::strtoul(textOf(record, name).c_str(), nullptr, 10));
}

// A record may not have the field yet, so a refused set is followed by an append.
void put(MasterData& record, const char* name, const MasterItem& value) {
    if (!record.setParam(name, value)) record.appendParam(name, value);
}

// The element's name as the data is asked for it, made once: it is asked once per drawing, and
// the name is too long to be built without a heap block each time.
const std::string& subFolderTag() {
    static const std::string tag(kSubFolderElement);
    return tag;
}

// The value of the first selecting value of attribute index "1"; empty without one.
std::string firstBaseData(const MasterData& record) {
    std::list<MasterItem> values;
    return record.getParam(ViewDefMasterOperator::VDM_BASE_DATA, kIndex, kFirstIndex, values).toString();
}
}  // namespace

InspectViewCreater::InspectViewCreater(IRule* rule) : InspectViewCreaterImpl(rule) {}

InspectViewCreater::~InspectViewCreater() = default;

IMaster* InspectViewCreater::dropMaster(std::unique_ptr<ViewDefMasterOperator>& op) {
    // the operator holds the master: it goes first
    op.reset();
    m_pViewDefMaster.reset();
    return nullptr;
}

// True only the first time a value comes under a key. Folder names, selecting values and drawing
// values share one set per parent, so a drawing value equal to an existing folder's name there
// gets no second folder.
bool InspectViewCreater::firstUnder(const std::string& key, const std::string& value) {
    return m_seen[key].insert(value).second;
}

// Works in two passes. The first enters the names and selecting values of the master's folders in
// m_seen and lists the first folder's drawings; the second appends a folder for each value not yet
// met. Appending waits for the whole first pass because a later record may already serve a value.
// The returned master stays owned by m_pViewDefMaster; null means that there is no view
// definition.
IMaster* InspectViewCreater::getViewDefMasterExtend() {
    // each build starts from the shipped master: a second build gives the same view
    m_pViewDefMaster.reset(new (std::nothrow) IMaster(MASTER_TYPE{getIRule()->getProductID(), kWorkingMasterType}));
    m_firstFolderName.clear();
    m_lastNodeID = 0;
    m_seen.clear();
    m_bySubFolder.clear();
    m_indexedKinds.clear();
    m_indexUsable = false;
    // These point at nodes of the previous build's view and must not be followed in a new one.
    m_lastPlaced = nullptr;
    m_lastPlacedParent = nullptr;
    std::unique_ptr<ViewDefMasterOperator> op = rz::pack::openViewWorkingCopy(
        getIRule(), kInspectionViewMaster, "MST_INSPECT_VIEWDEF", m_pViewDefMaster.get());
    if (!op) {
        m_pViewDefMaster.reset();
        return nullptr;
    }
    std::vector<Drawing> drawings;
    bool withoutData = false;
    try {
        bool first = true;
        // Records are numbered from 1, so the last index is the count itself.
        const unsigned int count = op->getCount();
        for (unsigned int i = 1; i <= count; ++i) {
            MasterData record = op->indexOf(i);
            if (numberOf(record, ViewDefMasterOperator::VDM_NODE_KIND) != ViewNode::KIND_FOLDER) continue;
            const std::string name = textOf(record, ViewDefMasterOperator::VDM_NAME);
            const std::string path = textOf(record, ViewDefMasterOperator::VDM_PATH);
            const std::string base = firstBaseData(record);
            if (!name.empty() && !path.empty()) {
                // two folders of one path and name, or selecting one value, cannot both be shown
                if (!firstUnder(path, name) || (!base.empty() && !firstUnder(path, base))) {
                    return dropMaster(op);
                }
            }
            // Later folders only take part in the duplicate test above; drawings are listed for
            // the first one alone.
            if (!first) continue;
            first = false;
            m_firstFolderName = name;
            // Needed only while the drawings are listed, and freed at the end of this round.
            std::unique_ptr<ViewNode> node(createViewNode(name, numberOf(record, ViewDefMasterOperator::VDM_NODEID),
                                                          ViewNode::KIND_FOLDER, nullptr, path));
            if (!node) return dropMaster(op);
            // When the index cannot be built, the drawings are listed one by one. Both ways fill
            // drawings and withoutData, so the code after the loop need not know which was taken.
            if (!indexFirstFolder(record, node.get(), drawings, withoutData)) {
                for (IRoroz* drawing : getIRorozList(record, node.get())) {
                    RorozXmlData* data = getRole<RorozXmlData>(drawing, ROLE_XMLDATA);
                    if (data == nullptr) {
                        withoutData = true;
                        break;
                    }
                    drawings.push_back({data, data->getData(subFolderTag())});
                }
            }
        }
    } catch (...) {
        // Whatever is thrown in the first pass ends here as a null result, with the half-built
        // master dropped.
        CommonFunction::errorLogging(kBuildFailed);
        rollback();
        return dropMaster(op);
    }
    // One drawing without management data gives up the whole master, even if the others have
    // values.
    if (withoutData) return dropMaster(op);
    // A reference into m_seen, so values entered by setFolder during the loop count at once: with
    // the values A, B, A the second A is skipped.
    const std::set<std::string>& seenHere = m_seen[m_firstFolderName];
    const std::string* previous = nullptr;
    for (const Drawing& drawing : drawings) {
        // a value met before adds nothing (most often the previous drawing's)
        if (previous != nullptr && *previous == drawing.value) continue;
        previous = &drawing.value;
        if (drawing.value.empty() || seenHere.count(drawing.value) != 0) continue;
        const std::list<ViewCreateFilterEx::BaseInfo> conditions = {{kSubFolderElement, drawing.value, ""}};
        std::string joined;
        setFolder(drawing.data, kSubFolderElement, conditions, m_firstFolderName, joined, *op);
    }
    return m_pViewDefMaster.get();
}

// False without a value or when the first folder's kind cannot be found. True also when the value
// has its folder already; nothing is appended then, but joined holds the path all the same.
bool InspectViewCreater::setFolder(RorozXmlData* drawing, std::string element,
                                   const std::list<ViewCreateFilterEx::BaseInfo>& conditions, const std::string& parent,
                                   std::string& joined, ViewDefMasterOperator& op) {
    const std::string value = drawing->getData(element);
    if (value.empty()) return false;
    joined = getJoinPathName(parent, value, PATH_CHILD);
    if (!firstUnder(parent, value)) return true;
    unsigned int rorozID = 0;
    // The kind is fetched before appendData, so a failure leaves no blank record in the master.
    if (!getInspectRorozID(op, m_firstFolderName, rorozID)) return false;
    MasterData record = op.appendData();
    ImportData(conditions, parent, element, value, rorozID, record);
    return true;
}

bool InspectViewCreater::ImportData(const std::list<ViewCreateFilterEx::BaseInfo>& conditions,
                                    const std::string& parent, const std::string& element, const std::string& value,
                                    unsigned int rorozID, MasterData& record) {
    // Zero stands for nothing added in this build: the first folder gets 3100, the next 3101.
    m_lastNodeID = m_lastNodeID == 0 ? kFirstAddedNode : m_lastNodeID + 1;
    put(record, ViewDefMasterOperator::VDM_NODEID, MasterItem(m_lastNodeID));
    put(record, ViewDefMasterOperator::VDM_PATH, parent);
    // Only the displayed name goes through the slash replacement. The condition further down keeps
    // the value as the data has it, because subFolderNodes looks the group up by that unchanged
    // text.
    put(record, ViewDefMasterOperator::VDM_NAME, getReplaceString_FromSlashToUnderbar(value));
    put(record, ViewDefMasterOperator::VDM_NAME_ELM, getReplaceString_FromSlashToUnderbar(element));
    // The others folder gets a node kind of its own, which checkRegistFolder judges by the
    // parent's files instead of by a zero count.
    const bool others = rz::mbEqualsNoCase(value, kOthersValue);
    put(record, ViewDefMasterOperator::VDM_NODE_KIND, std::to_string(others ? ViewNode::KIND_OTHERS : ViewNode::KIND_FOLDER));
    put(record, ViewDefMasterOperator::VDM_WNDTYPE, "30");
    put(record, ViewDefMasterOperator::VDM_DENNOID, std::to_string(rorozID));
    // Conditions are accepted for the sub-folder element alone, the one by which subFolderNodes
    // recognises a record it can serve.
    for (const ViewCreateFilterEx::BaseInfo& condition : conditions) {
        if (!rz::mbEqualsNoCase(condition.elementName, kSubFolderElement)) return false;
        record.setParam(ViewDefMasterOperator::VDM_BASE_ELM, condition.elementName, kIndex, kFirstIndex);
        record.setParam(ViewDefMasterOperator::VDM_BASE_DATA, condition.value, kIndex, kFirstIndex);
    }
    return true;
}

// Three sources are tried in turn: the group for the record's sub-folder value, the nodes of the
// record's single kind, and a filtered walk under m_pSpecNode. The early returns skip
// checkRegistFolder, so the folder then stays as it is.
void InspectViewCreater::createChildren(MasterData& record, ViewNode* node) {
    if (m_pSpecNode == nullptr) return;
    // Counts file nodes really added: an object for which no node could be made does not keep an
    // otherwise empty folder.
    unsigned int count = 0;
    const auto add = [&](TreeNode* found) {
        ViewNode* child = m_pViewHierarchy->createFileViewNode(found->getReference(), ViewNode::KIND_FILE);
        if (child == nullptr) return;
        m_pViewHierarchy->appendChild(node, child);
        ++count;
    };
    // A normal folder always has a filter: for a sub-folder record grouped already it is not made.
    const uint32_t nodeKind = node->getNodeKind();
    std::unique_ptr<Filter> filter;
    if ((nodeKind & ViewNode::KIND_USERFOLDER) != 0 || (nodeKind & ViewNode::KIND_FOLDER) == 0) {
        // For these node kinds a missing filter ends the work, even where a group could have
        // served.
        filter.reset(createFilter(record, node));
        if (!filter) return;
    }
    const std::vector<TreeNode*>* indexed = nullptr;
    // True with a null list means that the groups are complete and no drawing has this value:
    // nothing is added and no walk follows.
    if (subFolderNodes(record, indexed)) {
        if (indexed != nullptr) {
            for (TreeNode* found : *indexed) add(found);
        }
    } else {
        if (!filter) filter.reset(createFilter(record, node));
        if (!filter) return;
        // Without conditions, being of the kind is enough; with conditions each node is still put
        // to the filter. The walk is left for records with no single kind or a kind that has no
        // index.
        const unsigned int kind = indexedKind(record, *filter);
        if (kind == 0 || !forEachNodeOfKind(kind, [&, plain = !hasConditions(record)](TreeNode* found) {
                if (plain || filter->isMatch(*found)) add(found);
            })) {
            NodeIterator walk(m_pSpecNode, true, filter.get());
            for (TreeNode* found = walk.getNext(); found != nullptr; found = walk.getNext()) add(found);
        }
    }
    checkRegistFolder(node, count);
}

// Gives 0 when the nodes of one kind cannot replace the walk: no kind, several kinds, or another
// filter type. typeid compares the exact type, so a class derived from ViewCreateFilterEx is
// refused too, since it may select differently.
unsigned int InspectViewCreater::indexedKind(MasterData& record, const Filter& filter) {
    // only the record's own kinds pass this filter: with one kind, its nodes stand for the walk
    if (typeid(filter) != typeid(ViewCreateFilterEx)) return 0;
    std::list<MasterItem> kinds;
    record.getParam(ViewDefMasterOperator::VDM_DENNOID, kinds);
    return kinds.size() == 1 ? kinds.front().toUInt() : 0;
}

bool InspectViewCreater::hasConditions(MasterData& record) {
    std::list<MasterItem> elements;
    record.getParam(ViewDefMasterOperator::VDM_BASE_ELM, elements);
    return !elements.empty();
}

// Keeps a parent's children in ascending node id, a new node going before one of equal id: with
// 3100 and 3102 present, 3101 is inserted before 3102.
ViewNode* InspectViewCreater::setSelf_ViewHierarchy(ViewNode* parent, ViewNode* node) {
    if (parent == node) return node;
    // Every child before the node placed last under this parent has a smaller id (they are placed
    // before the first child of no smaller id): a node of no smaller id is sought from there on,
    // not past the drawing folder's thousands of files each time.
    ViewNode* from = parent->getFirstChild();
    // After 3105 was placed, 3107 is sought from 3105 on, but 3102 has to start at the first child
    // again.
    if (m_lastPlaced != nullptr && m_lastPlacedParent == parent && m_lastPlaced->getNodeID() <= node->getNodeID()) {
        from = m_lastPlaced;
    }
    ViewNode* linked = nullptr;
    for (ViewNode* child = from; child != nullptr && linked == nullptr; child = child->getNextSibling()) {
        if (child->getNodeID() >= node->getNodeID()) linked = m_pViewHierarchy->insertBefore(node, child);
    }
    // Also the way in for a parent's first child, when the loop has nothing to visit.
    if (linked == nullptr) linked = m_pViewHierarchy->appendChild(parent, node);
    m_lastPlaced = linked;
    m_lastPlacedParent = parent;
    return linked;
}

// One pass serves two ends: drawings under the guideline node's first child supply the values for
// new folders, and all nodes of the kind are grouped by value for createChildren. False means that
// the caller must list the drawings itself, as for a record with conditions or without a single
// kind.
bool InspectViewCreater::indexFirstFolder(MasterData& record, ViewNode* node, std::vector<Drawing>& drawings,
                                          bool& withoutData) {
    std::unique_ptr<Filter> filter(createFilter(record, node));
    TreeNode* first = m_pSpecNode == nullptr ? nullptr : m_pSpecNode->getFirstChild();
    const unsigned int kind = filter ? indexedKind(record, *filter) : 0;
    if (first == nullptr || kind == 0 || hasConditions(record)) return false;
    // the base lists the subtree of the guideline node's first child: the kind's nodes inside it
    const auto inFirst = [&](TreeNode* found) {
        for (TreeNode* up = found; up != nullptr && up != m_pSpecNode; up = up->getParentNode()) {
            if (up == first) return true;
        }
        return false;
    };
    // Filled locally and swapped in at the end, so incomplete groups never reach m_bySubFolder.
    std::map<std::string, std::vector<TreeNode*>> groups;
    // a sub-folder's drawings follow each other in the walk: their group is the last one
    std::vector<TreeNode*>* lastGroup = nullptr;
    const std::string* lastValue = nullptr;
    bool usable = true;
    // The pass goes on after an object without data, because the remaining drawings are still to
    // be collected.
    const bool indexed = forEachNodeOfKind(kind, [&](TreeNode* found) {
        RorozXmlData* data = getRole<RorozXmlData>(found->getReference(), ROLE_XMLDATA);
        const bool drawing = inFirst(found);
        if (data == nullptr) {
            // the sub-folder records walk then: such an object is in every one of them
            usable = false;
            // Outside the first child's subtree such an object only rules out the groups; inside
            // it the caller also drops the master.
            withoutData = withoutData || drawing;
            return;
        }
        std::string value = data->getData(subFolderTag());
        if (usable) {
            // lastValue points at the key inside the map, which stays in place while other keys
            // are inserted, so no copy is needed for comparing.
            if (lastValue == nullptr || *lastValue != value) {
                const auto group = groups.emplace(value, std::vector<TreeNode*>()).first;
                lastValue = &group->first;
                lastGroup = &group->second;
            }
            lastGroup->push_back(found);
        }
        // a drawing of the previous drawing's value adds nothing to the master
        if (drawing && (drawings.empty() || drawings.back().value != value)) drawings.push_back({data, std::move(value)});
    });
    if (!indexed) return false;
    // the sub-folder records take the first folder's kind: their nodes are grouped already
    m_indexedKinds = std::to_string(kind) + ",";
    // Kept even when false: with the kinds remembered, subFolderNodes then goes straight to the
    // walk and does not try to group again.
    m_indexUsable = usable;
    if (usable) m_bySubFolder.swap(groups);
    return true;
}

// Serves only a record with exactly one condition, on the sub-folder element. On true, nodes
// points into m_bySubFolder and is valid until the groups are rebuilt for other kinds.
bool InspectViewCreater::subFolderNodes(MasterData& record, const std::vector<TreeNode*>*& nodes) {
    std::list<MasterItem> elements;
    record.getParam(ViewDefMasterOperator::VDM_BASE_ELM, elements);
    if (elements.size() != 1 || !rz::mbEqualsNoCase(elements.front().toString(), kSubFolderElement)) return false;
    std::list<MasterItem> kinds;
    record.getParam(ViewDefMasterOperator::VDM_DENNOID, kinds);
    std::string key;
    // A single kind 3003 gives "3003,", the form indexFirstFolder stores, so its groups are found
    // again. The comma also keeps kinds 1 and 23 apart from 12 and 3.
    for (const MasterItem& kind : kinds) key += kind.toString() + ",";
    if (key != m_indexedKinds) {
        m_indexedKinds = key;
        m_bySubFolder.clear();
        m_indexUsable = true;
        const auto group = [&](TreeNode* found) {
            if (!m_indexUsable) return;
            RorozXmlData* data = getRole<RorozXmlData>(found->getReference(), ROLE_XMLDATA);
            // an object without management data is in every such folder: the walk decides
            if (data == nullptr) m_indexUsable = false;
            else m_bySubFolder[data->getData(subFolderTag())].push_back(found);
        };
        // the record's kinds alone, as its filter would take them: from the build's index for one kind
        if (kinds.size() != 1 || !forEachNodeOfKind(kinds.front().toUInt(), group)) {
            // No conditions are passed, so one walk groups the objects of all values, and later
            // records of the same kinds need none.
            ViewCreateFilterEx sameKinds(kinds, {});
            NodeIterator walk(m_pSpecNode, true, &sameKinds);
            for (TreeNode* found = walk.getNext(); found != nullptr && m_indexUsable; found = walk.getNext()) group(found);
        }
    }
    if (!m_indexUsable) return false;
    std::list<MasterItem> values;
    const auto found = m_bySubFolder.find(record.getParam(ViewDefMasterOperator::VDM_BASE_DATA, values).toString());
    nodes = found == m_bySubFolder.end() ? nullptr : &found->second;
    return true;
}

// Elements and values are paired by their index attribute: the element at index "1" is compared
// with the value at index "1". An index with an empty element adds no condition. The caller owns
// the filter.
Filter* InspectViewCreater::createFilterNomalFolder(MasterData& record) {
    std::list<MasterItem> rorozIDs;
    record.getParam(ViewDefMasterOperator::VDM_DENNOID, rorozIDs);
    std::list<MasterItem> indexes;
    record.getParamAttribute(ViewDefMasterOperator::VDM_BASE_ELM, kIndex, indexes);
    std::list<ViewCreateFilterEx::BaseInfo> conditions;
    for (const MasterItem& index : indexes) {
        std::list<MasterItem> elements;
        std::list<MasterItem> values;
        const std::string element =
            record.getParam(ViewDefMasterOperator::VDM_BASE_ELM, kIndex, index.toString(), elements).toString();
        const std::string value =
            record.getParam(ViewDefMasterOperator::VDM_BASE_DATA, kIndex, index.toString(), values).toString();
        if (!element.empty()) conditions.push_back({element, value, ""});
    }
    return new ViewCreateFilterEx(std::move(rorozIDs), conditions);
}

Filter* InspectViewCreater::createFilterOthersFolder(MasterData& record) { return createFilterFolderEx(record, kIndex); }

// An ordinary folder goes when no file was added. An others folder goes when its count equals the
// number of files directly under its parent: with 12 files there, a count of 12 removes it and 5
// keeps it. The result is true in every case.
bool InspectViewCreater::checkRegistFolder(ViewNode* node, unsigned int count) {
    if (node == nullptr) return true;
    const auto remove = [this](ViewNode* gone) {
        // Otherwise setSelf_ViewHierarchy could start its search at a node that is no longer in
        // the tree.
        if (gone == m_lastPlaced || gone == m_lastPlacedParent) m_lastPlaced = m_lastPlacedParent = nullptr;
        m_pViewHierarchy->remove(gone);
    };
    if ((node->getNodeKind() & ViewNode::KIND_FOLDER) != 0) {
        if (count == 0) remove(node);
        return true;
    }
    if ((node->getNodeKind() & ViewNode::KIND_OTHERS) == 0) return true;
    // The parent's files must be in the view by now, as the count is measured against them.
    ViewNode* parent = node->getParentNode();
    if (parent == nullptr) return true;
    unsigned int files = 0;
    for (ViewNode* child = parent->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
        if (child->getNodeKind() == ViewNode::KIND_FILE) ++files;
    }
    if (files == count) remove(node);
    return true;
}

}  // namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04
