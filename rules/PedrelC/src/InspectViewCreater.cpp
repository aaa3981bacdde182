#include <pedrelc/InspectViewCreater.h>

#include <pedrela/SoilKinds.h>

#include <rulepack/ViewWorkingCopy.h>

#include <moldo/RoleAccess.h>

#include <brume/ManagerAccess.h>
#include <garnox/Filter.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>
#include <garnox/TreeNode.h>
#include <garnox/ViewDefMasterOperator.h>
#include <garnox/ViewHierarchy.h>

#include <win32/mbstring.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

namespace mlit_doboku_kouji_BORING_TEST_H20_08 {

namespace {

const unsigned int kInspectionViewMaster = 116;
const char* const kResults = "土質試験結果";

// `prefix` is of ASCII letters: only single-byte characters can match it, and only their case is
// folded, as the multibyte comparison folds it.
bool startsWithNoCase(const std::string& text, const char* prefix) {
    size_t i = 0;
    for (; prefix[i] != '\0'; ++i) {
        if (i >= text.size()) return false;
        char c = text[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - ('a' - 'A'));
        char p = prefix[i];
        if (p >= 'a' && p <= 'z') p = static_cast<char>(p - ('a' - 'A'));
        if (c != p) return false;
    }
    return true;
}

bool hasLowerCaseByte(const std::string& text) {
    for (char c : text) {
        if (c >= 'a' && c <= 'z') return true;
    }
    return false;
}

// As rz::mbUpper: only a byte of a lower-case letter can change, and most names hold none.
std::string upperKey(std::string text) { return hasLowerCaseByte(text) ? rz::mbUpper(std::move(text)) : text; }

// The same in place, for the builder's reused buffers.
void upperInPlace(std::string& text) {
    if (hasLowerCaseByte(text)) text = rz::mbUpper(std::move(text));
}

bool isResultListName(const std::string& name) {
    return name.size() > 3 &&
           (startsWithNoCase(name, "STB") || startsWithNoCase(name, "STA") || startsWithNoCase(name, "STS"));
}

}  // namespace

InspectViewCreater::InspectViewCreater(IRule* rule) : BrgTestCommonViewCreater(rule, kInspectionViewMaster) {}

InspectViewCreater::~InspectViewCreater() { m_lstRegistFile.clear(); }

bool InspectViewCreater::action() {
    // the tree may have changed since the last build: everything read of it is read again
    m_strPrevNodeName.clear();
    m_lstRegistFile.clear();
    m_treeRead = false;
    m_folders.clear();
    m_foldersByLabel.clear();
    m_lists.clear();
    m_listsByName.clear();
    m_attached.clear();
    m_attachedCount = 0;
    return BrgTestCommonViewCreater::action();
}

bool InspectViewCreater::setDataSheetFolder(IRoroz* folder, ViewDefMasterOperator& op) {
    return appendDataFolder(folder, op, [&](const std::string& path) {
        MasterData record = op.appendData();
        ImportData(path, kResults, record, kResultListKind, 0);
        return setGraph_Sketch_PicFolder(path, folder, op);
    });
}

void InspectViewCreater::readTree() {
    if (m_treeRead) return;
    m_treeRead = true;
    readListFiles();
    readDataFolders();
    // a list file is mostly attached once
    m_lstRegistFile.reserve(m_lists.size());
}

void InspectViewCreater::Chains::clear() {
    m_chains.clear();
    m_slots.clear();
}

void InspectViewCreater::Chains::reserve(size_t count) {
    m_chains.reserve(count);
    size_t slots = 16;
    while (slots < count * 2) slots *= 2;
    if (slots > m_slots.size()) rehash(slots);
}

void InspectViewCreater::Chains::rehash(size_t slots) {
    m_slots.assign(slots, 0);
    for (size_t number = 0; number < m_chains.size(); ++number) {
        size_t at = m_chains[number].hash & (slots - 1);
        while (m_slots[at] != 0) at = (at + 1) & (slots - 1);
        m_slots[at] = static_cast<uint32_t>(number + 1);
    }
}

size_t InspectViewCreater::Chains::slotOf(const std::string& key, size_t hash) const {
    const size_t mask = m_slots.size() - 1;
    size_t at = hash & mask;
    while (m_slots[at] != 0) {
        const Chain& chain = m_chains[m_slots[at] - 1];
        if (chain.hash == hash && chain.key == key) return at;
        at = (at + 1) & mask;
    }
    return at;
}

size_t InspectViewCreater::Chains::append(std::string key, size_t at, size_t& before) {
    if ((m_chains.size() + 1) * 2 > m_slots.size()) rehash(m_slots.empty() ? 16 : m_slots.size() * 2);
    const size_t hash = std::hash<std::string>()(key);
    const size_t slot = slotOf(key, hash);
    if (m_slots[slot] != 0) {
        Chain& chain = m_chains[m_slots[slot] - 1];
        before = chain.last;
        chain.last = at;
        return m_slots[slot] - 1;
    }
    before = kNone;
    m_chains.push_back({std::move(key), hash, at, at});
    m_slots[slot] = static_cast<uint32_t>(m_chains.size());
    return m_chains.size() - 1;
}

size_t InspectViewCreater::Chains::find(const std::string& key) const {
    if (m_slots.empty()) return kNone;
    const size_t slot = slotOf(key, std::hash<std::string>()(key));
    return m_slots[slot] == 0 ? kNone : m_slots[slot] - 1;
}

bool InspectViewCreater::markAttached(size_t sameName, size_t label) {
    // both below 2^32 (entries of one build); the + 1 keeps 0 free
    const uint64_t key = ((static_cast<uint64_t>(sameName) << 32) | label) + 1;
    if ((m_attachedCount + 1) * 2 > m_attached.size()) {
        std::vector<uint64_t> old(m_attached.empty() ? 16 : m_attached.size() * 2, 0);
        old.swap(m_attached);
        const size_t mask = m_attached.size() - 1;
        for (uint64_t kept : old) {
            if (kept == 0) continue;
            size_t at = static_cast<size_t>(kept * 0x9E3779B97F4A7C15ull >> 32) & mask;
            while (m_attached[at] != 0) at = (at + 1) & mask;
            m_attached[at] = kept;
        }
    }
    const size_t mask = m_attached.size() - 1;
    for (size_t at = static_cast<size_t>(key * 0x9E3779B97F4A7C15ull >> 32) & mask;; at = (at + 1) & mask) {
        if (m_attached[at] == key) return false;
        if (m_attached[at] == 0) {
            m_attached[at] = key;
            ++m_attachedCount;
            return true;
        }
    }
}

void InspectViewCreater::readDataFolder(IRoroz* object, std::vector<std::string>& labels) {
    // the element names, made once rather than for every data folder
    static const std::string kPlace = "地点名";
    static const std::string kCode = "フォルダ名";
    static const std::string kListFiles[2] = {"電子土質試験結果一覧表ファイル名", "土質試験結果一覧表データファイル名"};
    RorozXmlData* record = getRole<RorozXmlData>(object, ROLE_XMLDATA);
    if (record == nullptr) return;
    std::string label = record->getData(kPlace);
    const std::string code = record->getData(kCode);
    if (code.size() <= 3) return;
    if (startsWithNoCase(code, "SIT")) {
        label += "(サイト)";
    } else if (startsWithNoCase(code, "BRG") && code.size() > 7 && code[7] == 'A') {
        label += "(既設孔)";
    }
    DataFolder folder;
    for (int i = 0; i < 2; ++i) folder.files[i] = upperKey(record->getData(kListFiles[i]));
    folder.next = kNone;
    m_folders.push_back(std::move(folder));
    labels.push_back(upperKey(std::move(label)));
}

void InspectViewCreater::readDataFolders() {
    using mlit_doboku_kouji_BORING_TEST_H15_07::soil::kDataFolder;
    HierarchyManager& hierarchy = brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY);
    TreeNode* root = hierarchy.getRoot();
    if (root == nullptr) return;
    // the upper-cased labels, chained once the table can be sized for all of them
    std::vector<std::string> labels;
    // Pre-order from the root, as a deep node iterator walks it; below the guideline node the
    // build's index of kinds gives its data folders in the same order, and the walk skips it.
    for (TreeNode* node = root; node != nullptr;) {
        const bool indexed =
            node == m_pSpecNode &&
            forEachNodeOfKind(kDataFolder, [&](TreeNode* found) { readDataFolder(found->getReference(), labels); });
        if (!indexed) {
            IRoroz* object = node->getReference();
            if (object != nullptr && object->getType().rorozID == kDataFolder) readDataFolder(object, labels);
        }
        if (!indexed && node->getFirstChild() != nullptr) {
            node = node->getFirstChild();
            continue;
        }
        while (node != root && node->getNextSibling() == nullptr) node = node->getParentNode();
        node = node == root ? nullptr : node->getNextSibling();
    }
    m_foldersByLabel.reserve(labels.size());
    for (size_t at = 0; at < labels.size(); ++at) {
        size_t before = kNone;
        m_foldersByLabel.append(std::move(labels[at]), at, before);
        if (before != kNone) m_folders[before].next = at;
    }
}

void InspectViewCreater::readListFiles() {
    if (m_pSpecNode == nullptr) return;
    NodeIterator walk(m_pSpecNode, true, nullptr);
    // the upper-cased names, chained once the table can be sized for all of them
    std::vector<std::string> names;
    for (TreeNode* found = walk.getNext(); found != nullptr; found = walk.getNext()) {
        IRoroz* list = found->getReference();
        if (list == nullptr || !isResultListName(list->getName())) continue;
        m_lists.push_back({list, kNone, m_lists.size()});
        names.push_back(upperKey(list->getName()));
    }
    m_listsByName.reserve(names.size());
    for (size_t at = 0; at < names.size(); ++at) {
        size_t before = kNone;
        const size_t chain = m_listsByName.append(std::move(names[at]), at, before);
        if (before == kNone) continue;
        m_lists[before].next = at;
        // an earlier list file of exactly this name, in the chain of its upper-cased name
        const std::string& name = m_lists[at].object->getName();
        for (size_t other = m_listsByName[chain].first; other != at; other = m_lists[other].next) {
            if (m_lists[other].object->getName() == name) {
                m_lists[at].sameName = m_lists[other].sameName;
                break;
            }
        }
    }
}

void InspectViewCreater::attachListFiles(ViewNode* node) {
    readTree();
    // the list files that a data folder of this label names, in the walk's order
    m_named.clear();
    m_label = m_strPrevNodeName;
    upperInPlace(m_label);
    const size_t label = m_foldersByLabel.find(m_label);
    if (label == kNone) return;
    for (size_t at = m_foldersByLabel[label].first; at != kNone; at = m_folders[at].next) {
        for (const std::string& file : m_folders[at].files) {
            if (file.empty()) continue;
            const size_t lists = m_listsByName.find(file);
            if (lists == kNone) continue;
            for (size_t list = m_listsByName[lists].first; list != kNone; list = m_lists[list].next) {
                m_named.push_back(list);
            }
        }
    }
    if (m_named.empty()) return;
    std::sort(m_named.begin(), m_named.end());
    m_named.erase(std::unique(m_named.begin(), m_named.end()), m_named.end());
    m_owner = m_strPrevNodeName;
    m_owner += '/';
    m_owner += node->getName();
    for (size_t at : m_named) {
        std::unique_ptr<ViewNode> child(m_pViewHierarchy->createFileViewNode(m_lists[at].object, ViewNode::KIND_FILE));
        if (!child || !isRegistFileViewNode(child.get(), node)) continue;
        // the node's name is its object's, and lists of one name are one group (sameName)
        if (!markAttached(m_lists[at].sameName, label)) continue;
        m_lstRegistFile.emplace_back(child->getName(), m_owner);
        m_pViewHierarchy->appendChild(node, child.release());
    }
}

void InspectViewCreater::createChildren(MasterData& record, ViewNode* node) {
    std::unique_ptr<Filter> filter(createFilter(record, node));
    if (!filter) return;
    // the engine's filling, with this filter rather than a second one made alike
    fillChildren(*filter, record, node);
    recycleFilter(std::move(filter));
    std::string name = MasterDataEx::paramAt(record, rz::pack::viewRecordPlaces().name).toString();
    if (m_pSpecNode != nullptr && rz::mbEqualsNoCase(name, kResults)) attachListFiles(node);
    m_strPrevNodeName = std::move(name);
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H20_08
