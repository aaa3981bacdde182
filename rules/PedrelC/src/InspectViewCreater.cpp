#include <pedrelc/InspectViewCreater.h>

#include <pedrela/SoilKinds.h>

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

#include <memory>

namespace mlit_doboku_kouji_BORING_TEST_H20_08 {

namespace {

const unsigned int kInspectionViewMaster = 116;
const char* const kResults = "土質試験結果";

bool startsWithNoCase(const std::string& text, const char* prefix) {
    const std::string head(prefix);
    return text.size() >= head.size() && rz::mbEqualsNoCase(text.substr(0, head.size()), head);
}

bool isResultListName(const std::string& name) {
    return name.size() > 3 && (startsWithNoCase(name, "STB") || startsWithNoCase(name, "STA") || startsWithNoCase(name, "STS"));
}

}  // namespace

InspectViewCreater::InspectViewCreater(IRule* rule) : BrgTestCommonViewCreater(rule, kInspectionViewMaster) {}

InspectViewCreater::~InspectViewCreater() { m_lstRegistFile.clear(); }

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
    for (TreeNode* node = hierarchy.getRoot() == nullptr ? nullptr : walk.getNext(); node != nullptr; node = walk.getNext()) {
        IRoroz* object = node->getReference();
        if (object == nullptr || object->getType().rorozID != mlit_doboku_kouji_BORING_TEST_H15_07::soil::kDataFolder) continue;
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
        folder.files[0] = record->getData("電子土質試験結果一覧表ファイル名");
        folder.files[1] = record->getData("土質試験結果一覧表データファイル名");
        m_folders.push_back(folder);
    }
    return m_folders;
}

void InspectViewCreater::attachListFiles(ViewNode* node) {
    const std::string owner = m_strPrevNodeName + "/" + node->getName();
    NodeIterator walk(m_pSpecNode, true, nullptr);
    for (TreeNode* found = walk.getNext(); found != nullptr; found = walk.getNext()) {
        IRoroz* list = found->getReference();
        if (list == nullptr || !isResultListName(list->getName())) continue;
        for (const DataFolder& folder : dataFolders()) {
            if (!rz::mbEqualsNoCase(folder.label, m_strPrevNodeName)) continue;
            if (!rz::mbEqualsNoCase(list->getName(), folder.files[0]) && !rz::mbEqualsNoCase(list->getName(), folder.files[1])) {
                continue;
            }
            std::unique_ptr<ViewNode> child(m_pViewHierarchy->createFileViewNode(list, ViewNode::KIND_FILE));
            if (!child || !isRegistFileViewNode(child.get(), node)) continue;
            bool attached = false;
            for (const auto& entry : m_lstRegistFile) {
                const auto same = entry.find(child->getName());
                attached = attached || (same != entry.end() && rz::mbEqualsNoCase(same->second, owner));
            }
            if (attached) continue;
            m_lstRegistFile.push_back({{child->getName(), owner}});
            m_pViewHierarchy->appendChild(node, child.release());
            break;
        }
    }
}

void InspectViewCreater::createChildren(MasterData& record, ViewNode* node) {
    std::unique_ptr<Filter> filter(createFilter(record, node));
    if (!filter) return;
    BrgTestCommonViewCreater::createChildren(record, node);
    const std::string name = record.getParam(ViewDefMasterOperator::VDM_NAME).toString();
    if (m_pSpecNode != nullptr && rz::mbEqualsNoCase(name, kResults)) attachListFiles(node);
    m_strPrevNodeName = name;
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H20_08
