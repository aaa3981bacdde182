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
    m_attached.reserve(m_lists.size());
    m_lstRegistFile.reserve(m_lists.size());
}

template <class Entries>
void InspectViewCreater::chainUp(std::unordered_map<std::string, Chain>& chains, std::string key, Entries& entries,
                                 size_t at) {
    const auto made = chains.try_emplace(std::move(key), Chain{at, at});
    if (!made.second) {
        entries[made.first->second.last].next = at;
        made.first->second.last = at;
    }
}

void InspectViewCreater::readDataFolders() {
    // the element names, made once rather than for every data folder
    static const std::string kPlace = "地点名";
    static const std::string kCode = "フォルダ名";
    static const std::string kListFiles[2] = {"電子土質試験結果一覧表ファイル名", "土質試験結果一覧表データファイル名"};
    HierarchyManager& hierarchy = brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY);
    if (hierarchy.getRoot() == nullptr) return;
    NodeIterator walk(hierarchy.getRoot(), true, nullptr);
    std::string label;
    // the upper-cased labels, chained once the table can be sized for all of them
    std::vector<std::string> labels;
    for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
        IRoroz* object = node->getReference();
        if (object == nullptr || object->getType().rorozID != mlit_doboku_kouji_BORING_TEST_H15_07::soil::kDataFolder)
            continue;
        RorozXmlData* record = getRole<RorozXmlData>(object, ROLE_XMLDATA);
        if (record == nullptr) continue;
        label = record->getData(kPlace);
        const std::string code = record->getData(kCode);
        if (code.size() <= 3) continue;
        if (startsWithNoCase(code, "SIT")) {
            label += "(サイト)";
        } else if (startsWithNoCase(code, "BRG") && code.size() > 7 && code[7] == 'A') {
            label += "(既設孔)";
        }
        DataFolder folder;
        for (int i = 0; i < 2; ++i) folder.files[i] = upperKey(record->getData(kListFiles[i]));
        folder.next = kNone;
        m_folders.push_back(std::move(folder));
        labels.push_back(upperKey(label));
    }
    m_foldersByLabel.reserve(labels.size());
    for (size_t at = 0; at < labels.size(); ++at) chainUp(m_foldersByLabel, std::move(labels[at]), m_folders, at);
}

void InspectViewCreater::readListFiles() {
    if (m_pSpecNode == nullptr) return;
    NodeIterator walk(m_pSpecNode, true, nullptr);
    // the upper-cased names, chained once the table can be sized for all of them
    std::vector<std::string> names;
    for (TreeNode* found = walk.getNext(); found != nullptr; found = walk.getNext()) {
        IRoroz* list = found->getReference();
        if (list == nullptr || !isResultListName(list->getName())) continue;
        m_lists.push_back({list, kNone});
        names.push_back(upperKey(list->getName()));
    }
    m_listsByName.reserve(names.size());
    for (size_t at = 0; at < names.size(); ++at) chainUp(m_listsByName, std::move(names[at]), m_lists, at);
}

void InspectViewCreater::attachListFiles(ViewNode* node) {
    readTree();
    // the list files that a data folder of this label names, in the walk's order
    m_named.clear();
    m_label = m_strPrevNodeName;
    upperInPlace(m_label);
    const auto folders = m_foldersByLabel.find(m_label);
    if (folders == m_foldersByLabel.end()) return;
    for (size_t at = folders->second.first; at != kNone; at = m_folders[at].next) {
        for (const std::string& file : m_folders[at].files) {
            const auto lists = m_listsByName.find(file);
            if (lists == m_listsByName.end()) continue;
            for (size_t list = lists->second.first; list != kNone; list = m_lists[list].next) m_named.push_back(list);
        }
    }
    if (m_named.empty()) return;
    std::sort(m_named.begin(), m_named.end());
    m_named.erase(std::unique(m_named.begin(), m_named.end()), m_named.end());
    m_owner = m_strPrevNodeName;
    m_owner += '/';
    m_owner += node->getName();
    m_ownerKey = m_owner;
    upperInPlace(m_ownerKey);
    for (size_t at : m_named) {
        std::unique_ptr<ViewNode> child(m_pViewHierarchy->createFileViewNode(m_lists[at].object, ViewNode::KIND_FILE));
        if (!child || !isRegistFileViewNode(child.get(), node)) continue;
        const std::string& name = child->getName();
        m_key = std::to_string(name.size());
        m_key += ':';
        m_key += name;
        m_key += m_ownerKey;
        if (!m_attached.insert(m_key).second) continue;
        m_lstRegistFile.emplace_back(name, m_owner);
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
