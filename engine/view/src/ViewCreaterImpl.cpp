#include <moldo/ViewCreateFilter.h>
#include <moldo/ViewCreateFilterEx.h>
#include <moldo/ViewCreateFilterRorozObjectID.h>
#include <moldo/ViewCreaterImpl.h>
#include <moldo/RuleMaster.h>

#include <garnox/CommonFunction.h>
#include <garnox/GarnoxException.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/TreeNode.h>
#include <garnox/ViewDefMasterOperator.h>
#include <garnox/ViewHierarchy.h>

#include <brume/BrumeException.h>
#include <brume/ManagerAccess.h>
#include <brume/MasterDataEx.h>

#include <win32/mbstring.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

const char* const kBuildFailed = "ViewHierarchyの生成に失敗しました。";
const char* const kBadParameter = "パラメータが不正です。";
const unsigned int kUserFileRorozID = 999001;

// The record's parameter read as a number, as atoi reads it.
unsigned int number(const MasterData& record, const char* name) {
    return record.getParam(name).toUInt();
}

// The view records' parameters that a build reads of every record: the records of a view master
// share their layout, so each name is found once rather than once per record.
struct ViewRecordPlaces {
    MasterParamPlace nodeID{ViewDefMasterOperator::VDM_NODEID};
    MasterParamPlace path{ViewDefMasterOperator::VDM_PATH};
    MasterParamPlace name{ViewDefMasterOperator::VDM_NAME};
    MasterParamPlace nodeKind{ViewDefMasterOperator::VDM_NODE_KIND};
    MasterParamPlace selfRorozID{ViewDefMasterOperator::VDM_SELFDENNOID};
    MasterParamPlace rorozID{ViewDefMasterOperator::VDM_DENNOID};
    MasterParamPlace baseElement{ViewDefMasterOperator::VDM_BASE_ELM};
    MasterParamPlace baseData{ViewDefMasterOperator::VDM_BASE_DATA};
};

const ViewRecordPlaces& places() {
    static const ViewRecordPlaces made;
    return made;
}

unsigned int number(const MasterData& record, const MasterParamPlace& place) {
    return MasterDataEx::uintAt(record, place);
}

std::string text(const MasterData& record, const MasterParamPlace& place) {
    return MasterDataEx::paramAt(record, place).toString();
}

// The keys of a build's records, asked only whether one came before: their texts one after another
// in one buffer and open addressing over their places, so that thousands of records make no node
// and no text of their own.
class SeenKeys {
public:
    explicit SeenKeys(size_t count) {
        size_t slots = 16;
        while (slots < count * 2) slots *= 2;
        m_slots.assign(slots, 0);
        m_keys.reserve(count);
    }
    // The buffer, for the next key to be written at its end.
    std::string& text() { return m_text; }
    // Whether the key written since the last call is new: kept if so, else taken off again.
    bool keepNew() {
        const size_t start = m_keys.empty() ? 0 : m_keys.back().end;
        const std::string_view key(m_text.data() + start, m_text.size() - start);
        const size_t hash = std::hash<std::string_view>()(key);
        size_t at = hash & (m_slots.size() - 1);
        for (; m_slots[at] != 0; at = (at + 1) & (m_slots.size() - 1)) {
            const Key& kept = m_keys[m_slots[at] - 1];
            if (kept.hash == hash && view(m_slots[at] - 1) == key) {
                m_text.resize(start);
                return false;
            }
        }
        m_keys.push_back({hash, m_text.size()});
        m_slots[at] = static_cast<uint32_t>(m_keys.size());
        if (m_keys.size() * 2 > m_slots.size()) grow();
        return true;
    }

private:
    struct Key {
        size_t hash;
        size_t end;  // where its text ends in m_text; it begins where the one before ends
    };
    std::string_view view(size_t number) const {
        const size_t start = number == 0 ? 0 : m_keys[number - 1].end;
        return std::string_view(m_text.data() + start, m_keys[number].end - start);
    }
    void grow() {
        m_slots.assign(m_slots.size() * 2, 0);
        for (size_t number = 0; number < m_keys.size(); ++number) {
            size_t at = m_keys[number].hash & (m_slots.size() - 1);
            while (m_slots[at] != 0) at = (at + 1) & (m_slots.size() - 1);
            m_slots[at] = static_cast<uint32_t>(number + 1);
        }
    }

    std::string m_text;
    std::vector<Key> m_keys;
    std::vector<uint32_t> m_slots;  // a key's number + 1; 0 a free slot
};

// Whichever failure the operator's constructor or collection reports, the master is unreadable.
std::unique_ptr<ViewDefMasterOperator> openViewDef(IMaster* master) {
    try {
        auto op = std::make_unique<ViewDefMasterOperator>(master, false);
        if (op->initData()) return op;
    } catch (const BrumeException&) {
    }
    return nullptr;
}

}  // namespace

ViewCreaterImpl::ViewCreaterImpl(IRule* rule)
    : IViewCreater(rule), m_pViewHierarchy(nullptr), m_pSpecNode(nullptr), m_building(false), m_kindIndexed(false) {}

ViewCreaterImpl::~ViewCreaterImpl() { m_repeatMemory.clear(); }

bool ViewCreaterImpl::action() {
    if (m_pSpecNode == nullptr) m_pSpecNode = findRootNode();
    if (m_pSpecNode == nullptr) {
        CommonFunction::errorLogging(kBuildFailed);
        return false;
    }
    // The build begins before the view definition is read, so that a pack's definition step can
    // already look at the tree through the build's index of kinds.
    endBuild();
    m_building = true;
    struct BuildEnd {
        ViewCreaterImpl& builder;
        ~BuildEnd() { builder.endBuild(); }
    } buildEnd{*this};
    getViewHierarchy();
    std::unique_ptr<ViewDefMasterOperator> op =
        m_pViewHierarchy == nullptr ? nullptr : openViewDef(getViewDefMaster());
    if (!op) {
        CommonFunction::errorLogging(kBuildFailed);
        return false;
    }
    const std::set<ViewNode::NodeKind> parentKinds = {ViewNode::KIND_FOLDER, ViewNode::KIND_OTHERS,
                                                      ViewNode::KIND_USERFOLDER, ViewNode::KIND_XML,
                                                      ViewNode::KIND_GROUP};
    const unsigned int count = op->getCount();
    SeenKeys seenKeys(count);
    for (unsigned int i = 1; i <= count; ++i) {
        MasterData record = op->indexOf(i);
        const unsigned int nodeID = number(record, places().nodeID);
        const std::string path = text(record, places().path);
        const std::string name = text(record, places().name);
        std::string& key = seenKeys.text();
        key += std::to_string(static_cast<int>(nodeID));
        key += '_';
        key += path;
        key += '_';
        key += name;
        if (!seenKeys.keepNew()) continue;
        const auto kind = static_cast<ViewNode::NodeKind>(number(record, places().nodeKind));
        const unsigned int selfRorozID = number(record, places().selfRorozID);
        ViewNode* parent = path.empty() ? m_pViewHierarchy : m_pViewHierarchy->getNode(path, &parentKinds);
        if (parent == nullptr) continue;  // a parent must come before its children
        IRoroz* reference = getViewRegistIRoroz(kind, record);
        ViewNode* node = createViewNode(name, nodeID, kind, reference, path);
        if (node == nullptr) return false;
        if (selfRorozID != 0) node->setSelfRorozID(selfRorozID);
        ViewNode* linked = nullptr;
        try {
            linked = setSelf_ViewHierarchy(parent, node);
        } catch (...) {
            linked = nullptr;
        }
        if (linked == nullptr) {
            CommonFunction::errorLogging(kBuildFailed);
            rollback();
            return false;
        }
        createChildren(record, linked);
    }
    return true;
}

void ViewCreaterImpl::rollback() {
    clearBuildCaches();
    if (m_pViewHierarchy == nullptr) return;
    try {
        m_pViewHierarchy->removeAll();
    } catch (const GarnoxException&) {
        // an empty hierarchy has nothing to remove
    }
}

void ViewCreaterImpl::setSpecNode(TreeNode* node) { m_pSpecNode = node; }

void ViewCreaterImpl::createChildren(MasterData& record, ViewNode* node) {
    std::unique_ptr<Filter> filter(createFilter(record, node));
    if (filter) fillChildren(*filter, record, node);
    recycleFilter(std::move(filter));
}

void ViewCreaterImpl::recycleFilter(std::unique_ptr<Filter> filter) {
    if (!filter || m_spareFilter.filter || typeid(*filter) != typeid(ViewCreateFilterEx)) return;
    m_spareFilter.filter.reset(static_cast<ViewCreateFilterEx*>(filter.release()));
}

ViewCreaterImpl::SpareFilter::SpareFilter() = default;

ViewCreaterImpl::SpareFilter::SpareFilter(const SpareFilter&) {}

ViewCreaterImpl::SpareFilter& ViewCreaterImpl::SpareFilter::operator=(const SpareFilter&) { return *this; }

ViewCreaterImpl::SpareFilter::~SpareFilter() = default;

void ViewCreaterImpl::fillChildren(Filter& filter, MasterData& record, ViewNode* node) {
    bool deep = true;
    TreeNode* start = nullptr;
    if ((node->getNodeKind() & ViewNode::KIND_USERFOLDER) != 0) {
        start = getUserFolderNode(record, deep);
    } else {
        start = getRootNode(record);
    }
    if (start == nullptr) return;
    IRoroz* startObject = start->getReference();
    if (startObject != nullptr && startObject->hasRole(ROLE_FOLDER) && start->getFirstChild() == nullptr) return;
    if (isIndexedWalk(filter, start, deep)) {
        const auto& byKind = static_cast<const ViewCreateFilter&>(filter);
        const unsigned int kind = byKind.getRorozID();
        // Sized once for every candidate, the folder's duplicate set is never copied while it fills.
        referencesOf(node).reserve(kindCount(kind));
        // the index holds only objects of the kind: a filter that asks nothing more passes them all
        const bool all = byKind.isKindOnly();
        forEachOfKind(kind, [&](TreeNode* candidate) {
            if (all || filter.isMatch(*candidate)) addFileNode(candidate, node);
        });
        return;
    }
    if (isIndexedKindsWalk(filter, start, deep)) {
        // only objects of the listed kinds can match: none listed, nothing; one, its index
        const std::vector<unsigned int>& kinds = static_cast<const ViewCreateFilterEx&>(filter).getRorozIDs();
        if (kinds.empty()) return;
        if (kinds.size() == 1) {
            forEachOfKind(kinds.front(), [&](TreeNode* candidate) {
                if (filter.isMatch(*candidate)) addFileNode(candidate, node);
            });
            return;
        }
    }
    NodeIterator walk(start, deep, &filter);
    for (TreeNode* found = walk.getNext(); found != nullptr; found = walk.getNext()) addFileNode(found, node);
}

bool ViewCreaterImpl::isIndexedWalk(const Filter& filter, TreeNode* start, bool deep) const {
    // The plain folder filter accepts only objects of its own kind: during a build the walk below
    // the start node is replaced by its objects of that kind, in the same order.
    return m_building && deep && start == m_pSpecNode && typeid(filter) == typeid(ViewCreateFilter);
}

bool ViewCreaterImpl::isIndexedKindsWalk(const Filter& filter, TreeNode* start, bool deep) const {
    // the listing filter accepts only objects of the kinds it lists
    return m_building && deep && start == m_pSpecNode && typeid(filter) == typeid(ViewCreateFilterEx);
}

bool ViewCreaterImpl::forEachNodeOfKind(unsigned int rorozID, const std::function<void(TreeNode*)>& visit) {
    if (!m_building || m_pSpecNode == nullptr) return false;
    forEachOfKind(rorozID, visit);
    return true;
}

void ViewCreaterImpl::reserveFileNodes(const ViewNode* parent, size_t count) { referencesOf(parent).reserve(count); }

void ViewCreaterImpl::addFileNode(TreeNode* found, ViewNode* node) {
    if (!checkTargetNode(found, node)) return;
    ViewNode* child = createChildViewNode(found);
    if (child == nullptr) return;
    if (isRegistFileViewNode(child, node)) {
        m_pViewHierarchy->appendChild(node, child);
    } else {
        delete child;
    }
}

namespace {

const unsigned int kChainEnd = ~0u;

}  // namespace

void ViewCreaterImpl::indexKinds() {
    if (m_kindIndexed) return;
    m_kindIndexed = true;
    // Pre-order below the start node, as a deep node iterator walks it, without a filter call per node.
    TreeNode* found = m_pSpecNode;
    KindChain* last = nullptr;
    // a map's elements keep their places as it grows
    const unsigned int kRecentChains = 64;
    KindChain* recentChains[kRecentChains] = {};
    while (found != nullptr) {
        if (IRoroz* object = found->getReference()) {
            const auto at = static_cast<unsigned int>(m_walkNodes.size());
            m_walkNodes.push_back({found, object, kChainEnd});
            const unsigned int kind = object->getType().rorozID;
            // a folder's files are mostly of one kind: the chain of the node before is tried first,
            // then the chain last seen at the kind's place among a few (kinds that take turns)
            if (last == nullptr || last->kind != kind) {
                KindChain*& recent = recentChains[kind % kRecentChains];
                if (recent == nullptr || recent->kind != kind) {
                    recent = &m_kindChains.try_emplace(kind, KindChain{kind, 0, 0, 0}).first->second;
                }
                last = recent;
            }
            if (last->count == 0) {
                last->first = at;
            } else {
                m_walkNodes[last->last].next = at;
            }
            last->last = at;
            ++last->count;
        }
        if (TreeNode* child = found->getFirstChild()) {
            found = child;
            continue;
        }
        while (found != m_pSpecNode && found->getNextSibling() == nullptr) found = found->getParentNode();
        found = found == m_pSpecNode ? nullptr : found->getNextSibling();
    }
}

ViewCreaterImpl::KindChain* ViewCreaterImpl::findChain(unsigned int rorozID) {
    const auto chain = m_kindChains.find(rorozID);
    return chain == m_kindChains.end() ? nullptr : &chain->second;
}

unsigned int ViewCreaterImpl::kindCount(unsigned int rorozID) {
    indexKinds();
    const KindChain* chain = findChain(rorozID);
    return chain == nullptr ? 0 : chain->count;
}

bool ViewCreaterImpl::appendNodesOfKind(unsigned int rorozID, std::vector<TreeNode*>& nodes) {
    if (!m_building || m_pSpecNode == nullptr) return false;
    indexKinds();
    const KindChain* chain = findChain(rorozID);
    if (chain == nullptr) return true;
    nodes.reserve(nodes.size() + chain->count);
    for (unsigned int at = chain->first; at != kChainEnd; at = m_walkNodes[at].next) {
        nodes.push_back(m_walkNodes[at].node);
    }
    return true;
}

template <class Visit>
void ViewCreaterImpl::forEachOfKind(unsigned int rorozID, Visit visit) {
    indexKinds();
    const KindChain* chain = findChain(rorozID);
    if (chain == nullptr) return;
    // A kind's nodes lie scattered over a large tree: the node and object a few places ahead are
    // asked for while the present one is visited, so that their loads overlap the visits.
    const unsigned int kAhead = 8;
    unsigned int ahead = chain->first;
    for (unsigned int i = 0; i < kAhead && ahead != kChainEnd; ++i) ahead = m_walkNodes[ahead].next;
    for (unsigned int at = chain->first; at != kChainEnd; at = m_walkNodes[at].next) {
        if (ahead != kChainEnd) {
            const WalkNode& next = m_walkNodes[ahead];
            __builtin_prefetch(next.node);
            // an object's name and number may lie past its first line
            __builtin_prefetch(next.object);
            __builtin_prefetch(reinterpret_cast<const char*>(next.object) + 64);
            ahead = next.next;
        }
        visit(m_walkNodes[at].node);
    }
}

namespace {

// Most view nodes take a file or two: their first table is small, and grows as a folder fills.
const size_t kFirstReferenceSlots = 8;

}  // namespace

void ViewCreaterImpl::ReferenceSet::reserve(size_t count) {
    if (m_slots.empty() && m_size + count <= kFew) return;
    size_t slots = m_slots.size() < kFirstReferenceSlots ? kFirstReferenceSlots : m_slots.size();
    while ((m_size + count + 1) * 2 > slots) slots *= 2;
    if (slots != m_slots.size()) rehash(slots);
}

void ViewCreaterImpl::ReferenceSet::rehash(size_t slots) {
    std::vector<unsigned int> old(slots, 0);
    old.swap(m_slots);
    // the first table takes the few kept in place
    if (old.empty()) old.assign(m_few, m_few + m_size);
    const size_t mask = m_slots.size() - 1;
    for (unsigned int kept : old) {
        if (kept == 0) continue;
        size_t at = (kept * 2654435769u) & mask;
        while (m_slots[at] != 0) at = (at + 1) & mask;
        m_slots[at] = kept;
    }
}

bool ViewCreaterImpl::ReferenceSet::insert(unsigned int id) {
    if (id == 0) {
        const bool added = !m_hasZero;
        m_hasZero = true;
        return added;
    }
    if (m_slots.empty()) {
        for (size_t i = 0; i < m_size; ++i) {
            if (m_few[i] == id) return false;
        }
        if (m_size < kFew) {
            m_few[m_size++] = id;
            return true;
        }
    }
    if ((m_size + 1) * 2 > m_slots.size()) {
        size_t slots = m_slots.size() < kFirstReferenceSlots ? kFirstReferenceSlots : m_slots.size() * 2;
        while ((m_size + 1) * 2 > slots) slots *= 2;
        rehash(slots);
    }
    const size_t mask = m_slots.size() - 1;
    // An odd multiplier sends IDs that differ by less than the table size to different slots.
    for (size_t at = (id * 2654435769u) & mask;; at = (at + 1) & mask) {
        if (m_slots[at] == id) return false;
        if (m_slots[at] == 0) {
            m_slots[at] = id;
            ++m_size;
            return true;
        }
    }
}

void ViewCreaterImpl::clearBuildCaches() {
    m_fileReferences.clear();
    m_lastParent = nullptr;
    m_lastReferences = nullptr;
    m_walkNodes.clear();
    m_kindChains.clear();
    m_kindIndexed = false;
}

void ViewCreaterImpl::endBuild() {
    clearBuildCaches();
    m_building = false;
}

ViewNode* ViewCreaterImpl::createChildViewNode(TreeNode* node) {
    return m_pViewHierarchy->createFileViewNode(node->getReference(), ViewNode::KIND_FILE);
}

TreeNode* ViewCreaterImpl::getRootNode(MasterData&) { return m_pSpecNode; }

TreeNode* ViewCreaterImpl::getUserFolderNode(MasterData&, bool&) { return m_pSpecNode; }

unsigned int ViewCreaterImpl::createViewNodeID(unsigned int id) { return id; }

Filter* ViewCreaterImpl::createFilter(MasterData& record, ViewNode* node) {
    const uint32_t kind = node->getNodeKind();
    if ((kind & ViewNode::KIND_USERFOLDER) != 0) return new RorozIDFilter(kUserFileRorozID, true);
    if ((kind & ViewNode::KIND_FOLDER) != 0) return createFilterNomalFolder(record);
    if ((kind & ViewNode::KIND_OTHERS) != 0) return createFilterOthersFolder(record);
    if ((kind & ViewNode::KIND_XML) != 0) return createFilterXml(record);
    if ((kind & ViewNode::KIND_FILE) != 0) return createFilterOrgFile(record);
    // A catalogue class of its own lists nothing: its records below it bring the files.
    if (kind == ViewNode::KIND_GROUP) return nullptr;
    throw GarnoxException(kBadParameter);
}

Filter* ViewCreaterImpl::createFilterNomalFolder(MasterData& record) {
    return new ViewCreateFilter(number(record, places().rorozID),
                                text(record, places().baseElement),
                                text(record, places().baseData), nullptr);
}

Filter* ViewCreaterImpl::createFilterOthersFolder(MasterData& record) {
    std::list<MasterItem> values;
    record.getParam(ViewDefMasterOperator::VDM_BASE_OUTSIDE_DATA, values);
    auto exclusions = std::make_unique<std::list<std::string>>();
    for (const MasterItem& value : values) exclusions->push_back(value.toString());
    return new ViewCreateFilter(number(record, places().rorozID),
                                text(record, places().baseElement),
                                text(record, places().baseData), exclusions.release());
}

Filter* ViewCreaterImpl::createFilterXml(MasterData&) { return nullptr; }

Filter* ViewCreaterImpl::createFilterOrgFile(MasterData&) { return nullptr; }

Filter* ViewCreaterImpl::createFilterRorozObjectID(MasterData& record) {
    std::list<MasterItem> values;
    record.getParam(ViewDefMasterOperator::VDM_BASE_DATA, values);
    std::list<unsigned int> ids;
    for (const MasterItem& value : values) ids.push_back(value.toUInt());
    return new ViewCreateFilterRorozObjectID(std::move(ids));
}

Filter* ViewCreaterImpl::createFilterFolderEx(MasterData& record, const std::string& attribute) {
    std::unique_ptr<ViewCreateFilterEx> filter = std::move(m_spareFilter.filter);
    if (filter) {
        filter->clear();
    } else {
        filter = std::make_unique<ViewCreateFilterEx>(std::list<MasterItem>(), std::list<ViewCreateFilterEx::BaseInfo>());
    }
    MasterDataEx::forEachParamAt(record, places().rorozID,
                                 [&](const std::string& rorozID) { filter->addRorozID(MasterItem::uintOf(rorozID)); });
    if (attribute.empty()) {
        std::string element = text(record, places().baseElement);
        if (!element.empty()) filter->addCriterion(std::move(element), text(record, places().baseData), "");
    } else {
        std::list<MasterItem> attributeValues;
        record.getParamAttribute(ViewDefMasterOperator::VDM_BASE_ELM, attribute, attributeValues);
        for (const MasterItem& v : attributeValues) {
            const std::string key = v.toString();
            std::list<MasterItem> elements;
            std::list<MasterItem> values;
            const std::string element =
                record.getParam(ViewDefMasterOperator::VDM_BASE_ELM, attribute, key, elements).toString();
            const std::string value =
                record.getParam(ViewDefMasterOperator::VDM_BASE_DATA, attribute, key, values).toString();
            if (element.empty()) continue;
            const bool pollution = key == "2" && element == "写真区分" && value == "その他";
            filter->addCriterion(element, value, pollution ? std::string("その他") + "(公害、環境、補償等)" : "");
        }
    }
    return filter.release();
}

IRoroz* ViewCreaterImpl::getXML(unsigned int rorozID) {
    if (m_pSpecNode == nullptr) throw GarnoxException(kBadParameter);
    RorozIDFilter filter(rorozID, true);
    NodeIterator walk(m_pSpecNode, true, &filter);
    TreeNode* found = walk.getNext();
    if (found == nullptr) throw GarnoxException(kBadParameter);
    return found->getReference();
}

TreeNode* ViewCreaterImpl::findRootNode() {
    auto& hierarchy = brume::activeManager<HierarchyManager>(1);
    IMaster* master = ruleMaster(getIRule(), 102);
    if (master == nullptr) return nullptr;
    unsigned int rorozID = 0;
    try {
        StructMasterOperator op(master, false);
        if (!op.initData() || op.getCount() == 0) return nullptr;
        rorozID = number(op.indexOf(1), StructMasterOperator::DRT_DENNOID);
    } catch (const BrumeException&) {
        return nullptr;
    }
    TreeNode* root = hierarchy.getRoot();
    if (root == nullptr) return nullptr;
    RorozIDFilter filter(rorozID, true);
    NodeIterator walk(root, true, &filter);
    return walk.getNext();
}

std::string ViewCreaterImpl::getJoinPathName(const std::string& first, const std::string& second, PATHINFO mode) {
    if (first.empty()) return second;
    if (second.empty()) return first;
    if (mode == PATH_PARENT) return getReplaceString_FromSlashToUnderbar(first) + "/" + second;
    return first + "/" + getReplaceString_FromSlashToUnderbar(second);
}

bool ViewCreaterImpl::checkRepertTargetVal(const std::string& value, const std::string& key, std::string& joined) {
    joined = getJoinPathName(key, value, PATH_CHILD);
    std::list<std::string>& seen = m_repeatMemory[key];
    if (std::find(seen.begin(), seen.end(), value) != seen.end()) return false;
    seen.push_back(value);
    return true;
}

bool ViewCreaterImpl::getInspectRorozID(ViewDefMasterOperator& op, const std::string& name, unsigned int& rorozID) {
    const unsigned int count = op.getCount();
    for (unsigned int i = 1; i <= count; ++i) {
        MasterData record = op.indexOf(i);
        const std::string recordName = text(record, places().name);
        if (rz::mbEqualsNoCase(recordName, name)) {
            rorozID = number(record, places().rorozID);
            return true;
        }
    }
    return false;
}

ViewNode* ViewCreaterImpl::createViewNode(const std::string& name, unsigned int id, ViewNode::NodeKind kind,
                                          IRoroz* reference, const std::string&) {
    ViewNode* node = m_pViewHierarchy->createViewNode(createViewNodeID(id), kind, name, reference);
    if (node == nullptr) {
        CommonFunction::errorLogging(kBuildFailed);
        rollback();
    }
    return node;
}

std::list<IRoroz*> ViewCreaterImpl::getIRorozList(MasterData& record, ViewNode* node) {
    std::list<IRoroz*> objects;
    std::unique_ptr<Filter> filter(createFilter(record, node));
    if (!filter || m_pSpecNode == nullptr || m_pSpecNode->getFirstChild() == nullptr) return objects;
    NodeIterator walk(m_pSpecNode->getFirstChild(), true, filter.get());
    for (TreeNode* found = walk.getNext(); found != nullptr; found = walk.getNext()) {
        objects.push_back(found->getReference());
    }
    return objects;
}

IRoroz* ViewCreaterImpl::getViewRegistIRoroz(ViewNode::NodeKind kind, MasterData& record) {
    if ((kind & ViewNode::KIND_XML) == 0) return nullptr;
    return getXML(number(record, places().rorozID));
}

ViewNode* ViewCreaterImpl::setSelf_ViewHierarchy(ViewNode* parent, ViewNode* node) {
    if (parent == node) return node;
    if (ViewNode* next = parent->getFirstChildFromNodeID(node->getNodeID())) return m_pViewHierarchy->insertBefore(node, next);
    return m_pViewHierarchy->appendChild(parent, node);
}

bool ViewCreaterImpl::checkTargetNode(TreeNode*) { return true; }

bool ViewCreaterImpl::checkTargetNode(TreeNode* node, ViewNode*) { return checkTargetNode(node); }

ViewCreaterImpl::ReferenceSet& ViewCreaterImpl::referencesOf(const ViewNode* parent) {
    // A build fills one folder at a time: the folder asked for last is asked for again.
    if (parent == m_lastParent && m_lastReferences != nullptr) return *m_lastReferences;
    auto found = m_fileReferences.find(parent);
    if (found == m_fileReferences.end()) {
        ReferenceSet ids;
        for (ViewNode* sibling = parent->getFirstChild(); sibling != nullptr; sibling = sibling->getNextSibling()) {
            ids.insert(sibling->getReferenceID());
        }
        found = m_fileReferences.emplace(parent, std::move(ids)).first;
    }
    m_lastParent = parent;
    m_lastReferences = &found->second;
    return found->second;
}

bool ViewCreaterImpl::isRegistFileViewNode(ViewNode* child, ViewNode* parent) {
    return referencesOf(parent).insert(child->getReferenceID());
}

const std::string ViewCreaterImpl::getReplaceString_FromSlashToUnderbar(const std::string& text) {
    std::string copy = text;
    std::replace(copy.begin(), copy.end(), '/', '_');
    return copy;
}
