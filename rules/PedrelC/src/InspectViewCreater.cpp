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
    m_folders.clear();
    m_foldersByLabel.clear();
    m_foldersRead = false;
    m_lists.clear();
    m_listsByName.clear();
    m_listsRead = false;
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

const std::vector<InspectViewCreater::DataFolder>& InspectViewCreater::dataFolders() {
    if (m_foldersRead) return m_folders;
    HierarchyManager& hierarchy = brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY);
    m_foldersRead = true;
    NodeIterator walk(hierarchy.getRoot(), true, nullptr);
    for (TreeNode* node = hierarchy.getRoot() == nullptr ? nullptr : walk.getNext(); node != nullptr;
         node = walk.getNext()) {
        IRoroz* object = node->getReference();
        if (object == nullptr || object->getType().rorozID != mlit_doboku_kouji_BORING_TEST_H15_07::soil::kDataFolder)
            continue;
        RorozXmlData* record = getRole<RorozXmlData>(object, ROLE_XMLDATA);
        if (record == nullptr) continue;
        DataFolder folder;
        folder.label = record->getData("地点名");
        const std::string code = record->getData("フォルダ名");
        if (code.size() <= 3) continue;
        if (startsWithNoCase(code, "SIT")) {
            folder.label += "(サイト)";
        } else if (startsWithNoCase(code, "BRG") && code.size() > 7 && code[7] == 'A') {
            folder.label += "(既設孔)";
        }
        folder.files[0] = rz::mbUpper(record->getData("電子土質試験結果一覧表ファイル名"));
        folder.files[1] = rz::mbUpper(record->getData("土質試験結果一覧表データファイル名"));
        m_foldersByLabel[rz::mbUpper(folder.label)].push_back(m_folders.size());
        m_folders.push_back(std::move(folder));
    }
    return m_folders;
}

void InspectViewCreater::readListFiles() {
    if (m_listsRead) return;
    m_listsRead = true;
    if (m_pSpecNode == nullptr) return;
    NodeIterator walk(m_pSpecNode, true, nullptr);
    for (TreeNode* found = walk.getNext(); found != nullptr; found = walk.getNext()) {
        IRoroz* list = found->getReference();
        if (list == nullptr || !isResultListName(list->getName())) continue;
        m_listsByName[rz::mbUpper(list->getName())].push_back(m_lists.size());
        m_lists.push_back(list);
    }
}

void InspectViewCreater::attachListFiles(ViewNode* node) {
    readListFiles();
    dataFolders();
    // the list files that a data folder of this label names, in the walk's order
    std::vector<size_t> named;
    const auto folders = m_foldersByLabel.find(rz::mbUpper(m_strPrevNodeName));
    if (folders != m_foldersByLabel.end()) {
        for (size_t at : folders->second) {
            for (const std::string& file : m_folders[at].files) {
                const auto lists = m_listsByName.find(file);
                if (lists != m_listsByName.end()) named.insert(named.end(), lists->second.begin(), lists->second.end());
            }
        }
    }
    if (named.empty()) return;
    std::sort(named.begin(), named.end());
    named.erase(std::unique(named.begin(), named.end()), named.end());
    const std::string owner = m_strPrevNodeName + "/" + node->getName();
    const std::string ownerKey = rz::mbUpper(owner);
    std::string key;
    for (size_t at : named) {
        std::unique_ptr<ViewNode> child(m_pViewHierarchy->createFileViewNode(m_lists[at], ViewNode::KIND_FILE));
        if (!child || !isRegistFileViewNode(child.get(), node)) continue;
        const std::string& name = child->getName();
        key = std::to_string(name.size());
        key += ':';
        key += name;
        key += ownerKey;
        if (!m_attached.insert(key).second) continue;
        m_lstRegistFile.emplace_back(name, owner);
        m_pViewHierarchy->appendChild(node, child.release());
    }
}

void InspectViewCreater::createChildren(MasterData& record, ViewNode* node) {
    std::unique_ptr<Filter> filter(createFilter(record, node));
    if (!filter) return;
    // the engine's filling, with this filter rather than a second one made alike
    fillChildren(*filter, record, node);
    std::string name = MasterDataEx::paramAt(record, rz::pack::viewRecordPlaces().name).toString();
    if (m_pSpecNode != nullptr && rz::mbEqualsNoCase(name, kResults)) attachListFiles(node);
    m_strPrevNodeName = std::move(name);
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H20_08
