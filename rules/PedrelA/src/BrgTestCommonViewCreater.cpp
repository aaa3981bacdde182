#include <pedrela/BrgTestCommonViewCreater.h>

#include <pedrela/SoilKinds.h>

#include <rulepack/NumberText.h>
#include <rulepack/ViewWorkingCopy.h>

#include <moldo/RoleAccess.h>
#include <moldo/RuleStructure.h>

#include <brume/IMaster.h>
#include <brume/IRule.h>
#include <brume/MASTER_TYPE.h>
#include <brume/ManagerAccess.h>
#include <brume/MasterItem.h>
#include <brume/StringUtil.h>
#include <garnox/CommonFunction.h>
#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>
#include <garnox/SchemaMasterOperator.h>
#include <garnox/TreeNode.h>
#include <garnox/ViewDefMasterOperator.h>
#include <garnox/ViewHierarchy.h>

#include <win32/mbstring.h>

#include <new>
#include <vector>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

namespace {

const unsigned int kWorkingMasterType = 102;
const unsigned int kSchemaMaster = 101;
const unsigned int kPlaceNameSpecial = 1125;
const unsigned int kFolderNameSpecial = 1079;
// The view master's key in the messages: the browsing view's, or the inspection view's (116).
const char* masterName(unsigned int viewMaster) {
    return viewMaster == 116 ? "MST_INSPCET_VIEWDEF" : "MST_IMAGE_VIEWDEF";
}
const char* const kRegisterFailed = "%sの登録に失敗しました。";
const char* const kMasterFault = "マスタに不備があります。";

int numberOf(const MasterData& record, const char* parameter) {
    return rz::pack::leadingInt(record.getParam(parameter).text());
}

int numberOf(const MasterData& record, const MasterParamPlace& parameter) {
    return rz::pack::leadingInt(MasterDataEx::paramAt(record, parameter).text());
}

const rz::pack::ViewRecordPlaces& places() { return rz::pack::viewRecordPlaces(); }

char asciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c; }

// The objects of the kind (main nodes) below `root`, in walk order.
std::vector<IRoroz*> objectsOf(unsigned int kind, TreeNode* root) {
    std::vector<IRoroz*> found;
    if (root == nullptr) return found;
    RorozIDFilter filter(kind, true);
    NodeIterator walk(root, true, &filter);
    for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
        if (node->getReference() != nullptr) found.push_back(node->getReference());
    }
    return found;
}

}  // namespace

template <class Base>
BrgTestCommonViewCreater<Base>::BrgTestCommonViewCreater(IRule* rule, unsigned int viewMaster)
    : Base(rule),
      m_pViewDefMaster(new (std::nothrow) IMaster(MASTER_TYPE{rule->getProductID(), kWorkingMasterType})),
      m_viewMaster(viewMaster) {}

template <class Base>
BrgTestCommonViewCreater<Base>::~BrgTestCommonViewCreater() = default;

template <class Base>
ViewNode* BrgTestCommonViewCreater<Base>::createChildViewNode(TreeNode* node) {
    IRoroz* object = node == nullptr ? nullptr : node->getReference();
    if (object != nullptr && object->getType().rorozID == soil::kDataFolder) {
        return this->m_pViewHierarchy->createFileViewNode(object, ViewNode::KIND_RELATED);
    }
    return Base::createChildViewNode(node);
}

template <class Base>
TreeNode* BrgTestCommonViewCreater<Base>::getRootNode(MasterData& record) {
    const std::string id = MasterDataEx::paramAt(record, places().baseElement).toString();
    if (id.empty()) return this->m_pSpecNode;
    ObjectManager& objects = brume::activeManager<ObjectManager>(MANAGER_OBJECT);
    IRoroz* object = objects.getIRoroz(static_cast<unsigned int>(rz::pack::leadingInt(id)));
    return object == nullptr ? nullptr : object->getTreeMainRef();
}

template <class Base>
Filter* BrgTestCommonViewCreater<Base>::createFilterNomalFolder(MasterData& record) {
    return this->createFilterFolderEx(record, std::string());
}

template <class Base>
IRoroz* BrgTestCommonViewCreater<Base>::getViewRegistIRoroz(ViewNode::NodeKind kind, MasterData& record) {
    const unsigned int rorozID = static_cast<unsigned int>(numberOf(record, places().rorozID));
    if ((kind & ViewNode::KIND_XML) != 0) return this->getXML(rorozID);
    if ((kind & ViewNode::KIND_GROUP) != 0) return getTargetIRoroz(rorozID);
    return nullptr;
}

template <class Base>
bool BrgTestCommonViewCreater<Base>::checkTargetNode(TreeNode* node) {
    IRoroz* object = node == nullptr ? nullptr : node->getReference();
    if (object == nullptr || object->getType().rorozID != listFileKind()) return true;
    return rz::mbEqualsNoCase(object->getName(), m_listFileName);
}

template <class Base>
unsigned int BrgTestCommonViewCreater<Base>::listFileKind() const {
    return soil::kListFile;
}

template <class Base>
IMaster* BrgTestCommonViewCreater<Base>::getViewDefMasterExtend() {
    return buildWorkingCopy(true);
}

template <class Base>
IMaster* BrgTestCommonViewCreater<Base>::buildWorkingCopy(bool withListFile) {
    m_schema.reset();
    m_schemaRead = false;
    m_referencePaths.clear();
    m_folderElements.clear();
    std::unique_ptr<ViewDefMasterOperator> op =
        rz::pack::openViewWorkingCopy(this->getIRule(), m_viewMaster, masterName(m_viewMaster), m_pViewDefMaster.get());
    if (!op) return nullptr;
    for (unsigned int i = 1; i <= op->getCount(); ++i) {
        const MasterData record = op->indexOf(i);
        if ((numberOf(record, ViewDefMasterOperator::VDM_NODE_KIND) & ViewNode::KIND_XML) != 0) {
            m_nodeID = static_cast<unsigned int>(numberOf(record, ViewDefMasterOperator::VDM_NODEID));
            break;
        }
    }
    if (withListFile && !setSTListFile(*op)) {
        CommonFunction::errorLogging(formatString(kRegisterFailed, "土質試験一覧表ファイル"));
        return nullptr;
    }
    if (!setDataSheetFolder(*op)) {
        CommonFunction::errorLogging(formatString(kRegisterFailed, "電子データシートフォルダ"));
        return nullptr;
    }
    if (!sortViewDefData(*op)) {
        IMaster* shipped = moldo::ruleMaster(this->getIRule(), m_viewMaster);
        const std::string path = shipped == nullptr ? std::string(masterName(m_viewMaster)) : shipped->getPath();
        CommonFunction::errorLogging(formatString("%sのソートに失敗しました。", path.c_str()));
        return nullptr;
    }
    return m_pViewDefMaster.get();
}

template <class Base>
bool BrgTestCommonViewCreater<Base>::setSTListFile(ViewDefMasterOperator& op) {
    const std::vector<IRoroz*> lists = objectsOf(soil::kListFile, this->m_pSpecNode);
    if (lists.empty()) return true;
    unsigned int kind = 0;
    m_listFileName.clear();
    for (IRoroz* list : lists) {
        if (rz::mbEqualsNoCase(list->getName(), "STLIST.XML")) {
            m_listFileName = list->getName();
            kind = ViewNode::KIND_XML;
        } else if (rz::mbEqualsNoCase(list->getName(), "STLIST.PDF")) {
            m_listFileName = list->getName();
            kind = ViewNode::KIND_FILE | ViewNode::KIND_GROUP;
            break;
        }
    }
    if (kind == 0) {
        CommonFunction::errorLogging(kMasterFault);
        return false;
    }
    for (unsigned int i = 1; i <= op.getCount(); ++i) {
        MasterData record = op.indexOf(i);
        if (static_cast<unsigned int>(numberOf(record, ViewDefMasterOperator::VDM_DENNOID)) != soil::kListFile) continue;
        MasterData moved = op.appendData(record);
        return setListFileNodeParam(moved, kind);
    }
    CommonFunction::errorLogging(kMasterFault);
    return false;
}

template <class Base>
bool BrgTestCommonViewCreater<Base>::setDataSheetFolder(ViewDefMasterOperator& op) {
    std::vector<IRoroz*> folders;
    // during a build the index of kinds holds them in walk order, without a second walk of the tree
    const bool indexed = this->forEachNodeOfKind(soil::kDataFolder, [&](TreeNode* node) {
        IRoroz* object = node->getReference();
        if (object->getTreeMainRef() == node) folders.push_back(object);
    });
    if (!indexed) folders = objectsOf(soil::kDataFolder, this->m_pSpecNode);
    for (IRoroz* folder : folders) {
        if (!setDataSheetFolder(folder, op)) return false;
    }
    return true;
}

template <class Base>
bool BrgTestCommonViewCreater<Base>::setDataSheetFolder(IRoroz* folder, ViewDefMasterOperator& op) {
    bool added = false;
    std::string path;
    if (!appendDataFolderRecord(folder, op, listFileKind(), added, path)) return false;
    return !added || setGraph_Sketch_PicFolder(path, folder, op);
}

template <class Base>
bool BrgTestCommonViewCreater<Base>::appendDataFolderRecord(IRoroz* folder, ViewDefMasterOperator& op,
                                                            unsigned int referenceKind, bool& added,
                                                            std::string& nodePath) {
    added = false;
    nodePath.clear();
    if (!m_schemaRead) {
        m_schemaRead = true;
        m_schema = moldo::openMasterOperator<SchemaMasterOperator>(moldo::ruleMaster(this->getIRule(), kSchemaMaster));
    }
    SchemaMasterOperator* schema = m_schema.get();
    if (schema == nullptr) return false;
    RorozXmlData* data = getRole<RorozXmlData>(folder, ROLE_XMLDATA);
    const unsigned int kind = folder->getType().rorozID;
    std::string name;
    std::string code;
    if (data != nullptr) {
        auto elements = m_folderElements.find(kind);
        if (elements == m_folderElements.end()) {
            elements = m_folderElements
                           .emplace(kind, std::make_pair(schema->getElementName(kind, kPlaceNameSpecial),
                                                         schema->getElementName(kind, kFolderNameSpecial)))
                           .first;
        }
        name = data->getData(elements->second.first);
        code = data->getData(elements->second.second);
    }
    if (!setFolderKindName(name, code)) return true;
    const auto known = m_referencePaths.find(referenceKind);
    std::string parentPath;
    if (known != m_referencePaths.end()) {
        parentPath = known->second;
    } else {
        for (unsigned int i = 1; i <= op.getCount(); ++i) {
            const MasterData record = op.indexOf(i);
            if (static_cast<unsigned int>(numberOf(record, ViewDefMasterOperator::VDM_DENNOID)) == referenceKind) {
                parentPath = record.getParam(ViewDefMasterOperator::VDM_PATH).toString();
                break;
            }
        }
        m_referencePaths[referenceKind] = parentPath;
    }
    MasterData record = op.appendData();
    nodePath = ImportData(parentPath, name, record, {soil::kDataSheet}, folder->getID());
    added = true;
    return true;
}

template <class Base>
bool BrgTestCommonViewCreater<Base>::setGraph_Sketch_PicFolder(std::string, IRoroz*, ViewDefMasterOperator&) {
    return true;
}

template <class Base>
bool BrgTestCommonViewCreater<Base>::setListFileNodeParam(MasterData& record, unsigned int kind) {
    record.setParam(ViewDefMasterOperator::VDM_NODEID, MasterItem(std::to_string(++m_nodeID)));
    record.setParam(ViewDefMasterOperator::VDM_NODE_KIND, MasterItem(std::to_string(kind)));
    record.setParam(ViewDefMasterOperator::VDM_WNDTYPE,
                    MasterItem(std::string((kind & ViewNode::KIND_XML) != 0 ? "32" : "30")));
    return true;
}

template <class Base>
std::string BrgTestCommonViewCreater<Base>::ImportData(const std::string& parentPath, const std::string& name,
                                                       MasterData& record, std::list<unsigned int> rorozIDs,
                                                       unsigned int objectID) {
    const rz::pack::ViewRecordPlaces& at = places();
    MasterDataEx::setParamAt(record, at.nodeID, std::to_string(++m_nodeID));
    MasterDataEx::setParamAt(record, at.path, parentPath);
    MasterDataEx::setParamAt(record, at.name, name);
    MasterDataEx::setParamAt(record, at.nodeKind, "2");
    MasterDataEx::setParamAt(record, at.windowType, "30");
    MasterDataEx::setParamAt(record, at.baseElement, std::to_string(objectID));
    unsigned int index = 0;
    // the template's empty entry takes the first RorozID, each further one is appended
    for (unsigned int rorozID : rorozIDs) {
        record.setParam(ViewDefMasterOperator::VDM_DENNOID, MasterItem(std::to_string(rorozID)), "index",
                        MasterItem(std::to_string(++index)));
    }
    return this->getJoinPathName(parentPath, name, ViewCreaterImpl::PATH_CHILD);
}

template <class Base>
bool BrgTestCommonViewCreater<Base>::setFolderKindName(std::string& name, const std::string& code) {
    if (code.empty()) return false;
    try {
        // the marks are ASCII: only single-byte letters can match them, and only their case is folded
        if (code.size() >= 3 && asciiUpper(code[0]) == 'S' && asciiUpper(code[1]) == 'I' && asciiUpper(code[2]) == 'T') {
            name += "(サイト)";
        } else if (asciiUpper(code.back()) == 'A') {
            name += "(既設孔)";
        }
    } catch (...) {
        CommonFunction::errorLogging("ViewHierarchyの生成中に電子データシートフォルダの作成に失敗しました。");
        return false;
    }
    return true;
}

template <class Base>
bool BrgTestCommonViewCreater<Base>::sortViewDefData(ViewDefMasterOperator& op) {
    return rz::pack::tidyViewRecords(op, {[](MasterData& record) {
        return (numberOf(record, places().nodeKind) & ViewNode::KIND_USERFOLDER) != 0;
    }});
}

template <class Base>
IRoroz* BrgTestCommonViewCreater<Base>::getTargetIRoroz(unsigned int rorozID) {
    if (this->m_pSpecNode == nullptr) return nullptr;
    RorozIDFilter filter(rorozID, true);
    NodeIterator walk(this->m_pSpecNode, true, &filter);
    for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
        if (checkTargetNode(node)) return node->getReference();
    }
    return nullptr;
}

template class BrgTestCommonViewCreater<ImageViewCreaterImpl>;
template class BrgTestCommonViewCreater<InspectViewCreaterImpl>;

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
