#include <moldo/CheckerSupport.h>
#include <moldo/DataCheckProgress.h>
#include <moldo/FileRegistCheckErrorCommonFunction.h>
#include <moldo/FileRegistCommonFunction.h>
#include <moldo/FileRegisterOperator.h>
#include <moldo/MasterOperatorCache.h>
#include <moldo/ReaderPaths.h>
#include <moldo/RegistTreeIndex.h>
#include <moldo/RoleAccess.h>
#include <moldo/RuleStructure.h>
#include <moldo/SchemaSections.h>

#include <axiomet/AbstractIRule.h>
#include <axiomet/IRelate.h>
#include <brume/BrumeException.h>
#include <brume/FileInfoGetter.h>
#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <garnox/ControlXmlFile.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/OperatorRole.h>
#include <garnox/Properties.h>
#include <garnox/RelateMasterOperator.h>
#include <garnox/RorozFolder.h>
#include <garnox/RorozMedia.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/RorozVirtualFile.h>
#include <garnox/RorozXmlData.h>
#include <garnox/SchemaMaster.h>
#include <garnox/SchemaMasterOperator.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>

#include <quenta/Xcs270XmlNodeList.h>

#include <win32/fileapi.h>
#include <win32/mbstring.h>
#include <win32/path.h>

#include <algorithm>
#include <cstdlib>
#include <list>
#include <memory>
#include <vector>

namespace {

const unsigned int kUserFolderKind = 999000;
const unsigned int kUserFileKind = 999001;
const char* const kUnknownName = "ファイル名称不明";

}  // namespace

FileRegisterOperator::FileRegisterOperator(TreeNode* node, IRule* rule, IMaster* master)
    : FileRegisterOperator() {
    bindTo(node, rule, master);
}

FileRegisterOperator::FileRegisterOperator()
    : m_rorozID(0),
      m_createNode(nullptr),
      m_mediaNum(0),
      m_controlXmlFile(nullptr),
      m_master(nullptr),
      m_specNode(nullptr),
      m_rule(nullptr) {}

FileRegisterOperator::~FileRegisterOperator() = default;

// A derived operator calls this from its own constructor, where its own tree is the one asked.
void FileRegisterOperator::bindTo(TreeNode* node, IRule* rule, IMaster* master) {
    m_specNode = node;
    m_rule = rule;
    m_master = master;
    if (rule != nullptr) {
        if (m_specNode == nullptr) m_specNode = getHierarchyManager()->getRoot();
        if (m_master == nullptr) m_master = moldo::ruleMaster(rule, MASTER_STRUCT);
    }
}

// ---- registering one record ----------------------------------------------------------------------

bool FileRegisterOperator::action() {
    m_valuePart.clear();
    m_sourcePath.clear();
    const std::vector<std::string> pieces = moldo::reader::splitAtBars(m_path);
    if (pieces.size() == 2) {
        m_valuePart = pieces[0];
        const std::string source = rz::upperPath(rz::normaliseSeparators(pieces[1]));
        m_path = pieces[0];
        if (source.empty() || moldo::reader::isOwnedByReading(*getWorkAreaManager(), source)) {
            m_sourcePath = source;
        } else {
            moldo::reader::warnPathOutside(pieces[1]);
        }
    }

    m_createNode = registFile(m_rorozID, m_path);

    WorkAreaManager* workArea = getWorkAreaManager();
    if (!m_sourcePath.empty() && m_createNode != nullptr) {
        const std::string image = workArea->getProperties().getProperty("ImagePath").toString();
        std::string folder;
        TreeNode* parent = m_createNode->getParentNode();
        IRoroz* above = parent == nullptr ? nullptr : parent->getReference();
        while (above != nullptr && !above->hasRole(ROLE_FOLDER)) {
            TreeNode* main = above->getTreeMainRef();
            TreeNode* up = main == nullptr ? nullptr : main->getParentNode();
            above = up == nullptr ? nullptr : up->getReference();
        }
        if (auto* folderRole = getRole<RorozFolder>(above, ROLE_FOLDER)) {
            folder = folderRole->getPath();
            if (!folder.empty()) folder.erase(0, 1);
        }
        const std::string candidate =
            rz::upperPath(rz::join(rz::join(image, folder), m_createNode->getReference()->getName()));
        if (workArea->getWorkAreaObject(candidate) != nullptr &&
            (!workArea->isDataCheck() || FileInfoGetter::isExist(candidate))) {
            m_path = candidate;
        } else {
            m_path = m_sourcePath;
        }
    }

    if (m_createNode == nullptr) return true;
    IRoroz* object = m_createNode->getReference();
    if (!setDataToRorozRole(object)) return false;

    if (!m_sourcePath.empty() && FileInfoGetter::isExist(m_path)) {
        if (WorkAreaManager::WorkAreaObject* known = workArea->getWorkAreaObject(m_path)) {
            known->otherName = m_path;
            workArea->reindexObject(known);
            if (m_path != m_sourcePath) workArea->eraseWorkAreaObjListByFullPath(m_sourcePath);
        } else {
            // a file: as a folder entry without id it would be registered again as a folder
            auto* entry = new WorkAreaManager::WorkAreaObject();
            entry->path = m_sourcePath;
            entry->objectID = object->getID();
            entry->kind = 3;
            entry->mediaNo = decimalNumber(workArea->getProperties().getProperty("MediaNum").toString());
            entry->otherName = m_path;
            workArea->appendObject(entry);
        }
    }

    if (!object->hasRole(ROLE_CONTROLFILE) && !object->hasRole(ROLE_XMLDATA)) return true;
    return restoreFileNameItems(object);
}

bool FileRegisterOperator::restoreFileNameItems(IRoroz* object) {
    moldo::MasterOperatorRef<moldo::SchemaSections> schema(masterCache(), moldo::ruleMaster(m_rule, MASTER_SCHEMA));
    if (!schema) return false;
    unsigned int section = 0;
    if (!object->hasRole(ROLE_CONTROLFILE)) {
        moldo::MasterOperatorRef<StructMasterOperator> structure(masterCache(), m_master);
        if (!structure) return false;
        try {
            section = structure->getSchemaSectionID(object->getType().rorozID);
        } catch (const BrumeException&) {
            return false;
        }
    }
    // nothing below asks the schema, so the section's records stay as they are
    const std::vector<moldo::SchemaSections::Record>& records = schema->section(section);
    if (records.empty() || getRole<RorozXmlData>(object, ROLE_XMLDATA) == nullptr) return true;
    for (const moldo::SchemaSections::Record& record : records) {
        if (!record.fileName) continue;
        const std::string& name = record.name;
        std::vector<Xcs270XmlNode> elements = moldo::descendantsNamed(m_xmlNode, name);
        if (elements.empty()) {
            if (!m_xmlNode.isNull() && rz::mbEqualsNoCase(m_xmlNode.getValue(), name)) restoreItem(m_xmlNode);
            continue;
        }
        for (Xcs270XmlNode& element : elements) restoreItem(element);
    }
    return true;
}

void FileRegisterOperator::restoreItem(Xcs270XmlNode& element) {
    Xcs270XmlNode child = element.getFirstChild();
    if (child.isNull()) return;
    const std::vector<std::string> pieces = moldo::reader::splitAtBars(child.getValue());
    if (pieces.size() != 2) return;
    WorkAreaManager* workArea = getWorkAreaManager();
    if (workArea->isDataCheck() || workArea->getWorkAreaObject(rz::upperPath(pieces[1])) != nullptr) {
        child.setValue(pieces[0]);
    }
}

// ---- creating, placing and relating ------------------------------------------------------------

TreeNode* FileRegisterOperator::registFile(unsigned int kind, const std::string& path) {
    unsigned int parentKind = 0;
    unsigned int insertBefore = 0;
    IRoroz* object = createRegistIRoroz(kind, path, parentKind, insertBefore);
    if (object == nullptr) return nullptr;
    return nameAndRelate(object, placeRegistered(object, kind, parentKind, insertBefore));
}

TreeNode* FileRegisterOperator::nameAndRelate(IRoroz* object, TreeNode* node) {
    if (node == nullptr) return nullptr;
    if (object->hasRole(ROLE_REALFILE) && object->hasRole(ROLE_XMLDATA) && object->getName().empty()) {
        object->setName(kUnknownName);
    }
    return doRelate(object, nullptr) ? node : nullptr;
}

bool FileRegisterOperator::kindRecord(unsigned int kind, const std::string& path, MasterData& record,
                                      unsigned int& parentKind, unsigned int& roles) {
    m_rorozID = kind;
    m_path = path;
    moldo::MasterOperatorRef<StructMasterOperator> structure(masterCache(), m_master);
    if (!structure) return false;
    record = structure->getDataByID(kind);
    parentKind = decimalNumber(record.getParam(StructMasterOperator::DRT_PARENTID).toString());
    roles = decimalNumber(record.getParam(StructMasterOperator::DRT_ROLETYPE).toString());
    if (kind == kUserFolderKind || kind == kUserFileKind) roles ^= ROLE_XMLDATA;
    return true;
}

IRoroz* FileRegisterOperator::createRegistIRoroz(unsigned int kind, const std::string& path,
                                                 unsigned int& parentKind, unsigned int& insertBefore) {
    MasterData record;
    unsigned int roles = 0;
    if (!kindRecord(kind, path, record, parentKind, roles)) return nullptr;
    insertBefore = decimalNumber(
        record.getParamAttribute(StructMasterOperator::DRT_DENNOID, StructMasterOperator::DRT_INSERTBEFORE).toString());
    IRoroz* object = getObjectManager()->create(ROROZ_TYPE{brume::activeProductID(), kind, roles}, 0);
    if (object == nullptr) return nullptr;
    object->setName(FileInfoGetter::getFileName(path));
    WorkAreaManager* workArea = getWorkAreaManager();
    if (workArea->isDataCheck()) {
        const std::string quillet = workArea->getQuilletObjectPath(path);
        if (!quillet.empty()) {
            m_path = quillet;
            DataCheckProgress::report(object->getName());
        }
    }
    return object;
}

TreeNode* FileRegisterOperator::placeRegistered(IRoroz* object, unsigned int kind, unsigned int parentKind,
                                                unsigned int insertBefore) {
    if (kind == kUserFolderKind || kind == kUserFileKind) return registUserFile_Hierarchy(object);
    if (insertBefore != 0) return registFile_Hierarchy_Next(object, insertBefore);
    return registFile_Hierarchy(object, parentKind);
}

TreeNode* FileRegisterOperator::registFile_Hierarchy(IRoroz* object, unsigned int parentKind) {
    return placeOrDrop(object, getNode(parentKind), false);
}

TreeNode* FileRegisterOperator::registFile_Hierarchy_Next(IRoroz* object, unsigned int kind) {
    return placeOrDrop(object, getNode(kind), true);
}

TreeNode* FileRegisterOperator::registUserFile_Hierarchy(IRoroz* object) {
    WorkAreaManager* workArea = getWorkAreaManager();
    std::string folder = m_path;
    if (workArea->isDataCheck()) {
        WorkAreaManager::WorkAreaObject* known = workArea->getWorkAreaObject(m_path);
        folder = known == nullptr ? std::string() : known->path;
    }
    return placeOrDrop(object, getNode(folder), false);
}

// An object that finds no place is referred to by nothing: it leaves the object manager.
TreeNode* FileRegisterOperator::placeOrDrop(IRoroz* object, TreeNode* at, bool before) {
    TreeNode* node = nullptr;
    if (at != nullptr) {
        node = before ? getHierarchyManager()->insertBefore(object, at) : getHierarchyManager()->appendChild(object, at);
    }
    if (node == nullptr) getObjectManager()->remove(object);
    return node;
}

bool FileRegisterOperator::doRelate(IRoroz* object, IMaster* master) {
    if (master == nullptr) master = moldo::ruleMaster(m_rule, MASTER_STRUCT);
    if (master == nullptr) return false;
    std::vector<unsigned int> kinds;
    try {
        moldo::MasterOperatorRef<RelateMasterOperator> relations(masterCache(), master);
        if (!relations) return false;
        relations->getRelateList(object->getType().rorozID, RelateMasterOperator::RELATE_SUB, kinds);
    } catch (const BrumeException&) {
        return false;
    }
    if (kinds.empty()) return true;
    std::unique_ptr<IRuleOperator> role(m_rule == nullptr ? nullptr : m_rule->getOperator(OPERATOR_RELATE));
    auto* relation = dynamic_cast<IRelate*>(role.get());
    if (relation == nullptr) return true;
    for (unsigned int kind : kinds) {
        IRoroz* acceptor = getAcceptorIRoroz(object, kind);
        if (acceptor == nullptr) return true;
        relation->setAcceptor(acceptor);
        if (!relation->doRelate(object, master)) return false;
    }
    return true;
}

IRoroz* FileRegisterOperator::getAcceptorIRoroz(IRoroz*, unsigned int kind) { return getLastRegByID(kind); }

// ---- looking up nodes --------------------------------------------------------------------------------

TreeNode* FileRegisterOperator::getNode(unsigned int kind) {
    if (kind == 0) return getHierarchyManager()->getRoot();
    if (m_specNode == nullptr) return nullptr;
    return RegistTreeIndex::firstOfKind(*getHierarchyManager(), m_specNode, kind, true);
}

IRoroz* FileRegisterOperator::getLastRegByID(unsigned int kind) {
    if (kind == 0 || m_specNode == nullptr) return nullptr;
    // the tree index lists the nodes of the kind: no walk over every file below the guideline node
    const std::vector<TreeNode*> nodes = RegistTreeIndex::nodesOfKind(*getHierarchyManager(), m_specNode, kind, true);
    return nodes.empty() ? nullptr : nodes.back()->getReference();
}

TreeNode* FileRegisterOperator::getNode(const std::string& path) {
    return moldo::reader::folderNodeOf(*getWorkAreaManager(), *getObjectManager(), path, m_specNode);
}

bool FileRegisterOperator::workCopyFolder(const std::string& parent, const std::string& prefix, unsigned int media,
                                          std::string& folder) {
    const std::string work = getWorkAreaManager()->getProperties().getProperty("WorkPath").toString();
    return moldo::reader::workCopyFolder(work, parent, prefix, media, folder);
}

TreeNode* FileRegisterOperator::folderNodeOf(const std::string& folder, unsigned int media) {
    return moldo::reader::registeredFolderNode(*getWorkAreaManager(), *getObjectManager(), folder, media, m_specNode);
}

TreeNode* FileRegisterOperator::getNode(TreeNode* node, std::string& path) {
    if (node == nullptr) return nullptr;
    const size_t separator = path.find('/');
    const std::string first = separator == std::string::npos ? path : path.substr(0, separator);
    for (TreeNode* sibling = node->getNextSibling(); sibling != nullptr; sibling = sibling->getNextSibling()) {
        IRoroz* object = sibling->getReference();
        if (object == nullptr || !rz::mbEqualsNoCase(object->getName(), first)) continue;
        if (separator == std::string::npos) return sibling;
        path = path.substr(separator + 1);
        return getNode(sibling, path);
    }
    return getNode(node->getFirstChild(), path);
}

TreeNode* FileRegisterOperator::isRegistTreeNode(IRoroz*, TreeNode* node) {
    IRoroz* object = node == nullptr ? nullptr : node->getReference();
    if (object == nullptr || !rz::mbEqualsNoCase(object->getName(), FileInfoGetter::getFileName(m_path))) {
        return nullptr;
    }
    auto* real = getRole<RorozRealFile>(object, ROLE_REALFILE);
    if (real != nullptr && FileInfoGetter::getParentPath(real->getPath()).empty()) real->setPath(m_path);
    return node;
}

// ---- role data -----------------------------------------------------------------------------------------

bool FileRegisterOperator::setDataToRorozRole(IRoroz* object) {
    return setDataToRorozXml(object) && setDataToRorozInspection(object) && setDataToRorozReal(object) &&
           setDataToRorozVirtual(object) && setDataToRorozMedia(object) && setDataToRorozHasCadRefFile(object) &&
           updateObjectID(object);
}

bool FileRegisterOperator::setDataToRorozXml(IRoroz* object) {
    if (object == nullptr) return false;
    if (!object->hasRole(ROLE_XMLDATA)) return true;
    auto* data = getRole<RorozXmlData>(object, ROLE_XMLDATA);
    if (data == nullptr) return false;
    if (data->getControlFile() == nullptr && !data->setControlFile(m_controlXmlFile)) return false;
    unsigned int section = 0;
    if (data->getSectionType() == 0 && !(schemaSectionOf(object, section) && data->setSectionType(section))) {
        return false;
    }
    if (m_controlXmlFile != nullptr) m_controlXmlFile->setDataNode(object->getID(), m_xmlNode);
    return true;
}

bool FileRegisterOperator::schemaSectionOf(IRoroz* object, unsigned int& section) {
    moldo::MasterOperatorRef<StructMasterOperator> structure(masterCache(), moldo::ruleMaster(m_rule, MASTER_STRUCT));
    if (!structure) return false;
    try {
        section = structure->getSchemaSectionID(object->getType().rorozID);
        return true;
    } catch (const BrumeException&) {
        return false;
    }
}

bool FileRegisterOperator::setDataToRorozInspection(IRoroz* object) {
    if (object == nullptr) return false;
    if (!object->hasRole(ROLE_REALFILE) && !object->hasRole(ROLE_VIRTUALFILE) && !object->hasRole(ROLE_CONTROLFILE)) {
        return true;
    }
    getObjectManager()->changeRoles(object, object->getType().roleType | ROLE_INSPECTIONINFO);
    return object->hasRole(ROLE_INSPECTIONINFO);
}

bool FileRegisterOperator::setDataToRorozReal(IRoroz* object) {
    if (object == nullptr) return false;
    if (!object->hasRole(ROLE_REALFILE) || m_path.empty()) return true;
    auto* real = getRole<RorozRealFile>(object, ROLE_REALFILE);
    if (real == nullptr) return false;
    if (getWorkAreaManager()->isDataCheck()) {
        real->setOnlyPath(m_path);
    } else {
        real->setPath(m_path);
    }
    return true;
}

bool FileRegisterOperator::setDataToRorozVirtual(IRoroz* object) {
    return nameVirtualFile(object, [this, object](RorozVirtualFile& file) {
        auto* data = getRole<RorozXmlData>(object, ROLE_XMLDATA);
        if (data == nullptr) return false;
        setShemaMaster(data);
        moldo::MasterOperatorRef<SchemaMasterOperator> schema(masterCache(), data->getSchemaMaster());
        if (!schema) return false;
        setVirtualName(data, &file, *schema);
        return true;
    });
}

bool FileRegisterOperator::nameVirtualFile(IRoroz* object, const std::function<bool(RorozVirtualFile&)>& name) {
    if (object == nullptr) return false;
    if (!object->hasRole(ROLE_VIRTUALFILE) || !object->hasRole(ROLE_XMLDATA)) return true;
    auto* file = getRole<RorozVirtualFile>(object, ROLE_VIRTUALFILE);
    return file != nullptr && name(*file);
}

bool FileRegisterOperator::setVirtualName(RorozXmlData* data, RorozVirtualFile* file, SchemaMasterOperator& schema) {
    const MasterData element = schema.getElement(m_xmlNode.getValue());
    const unsigned int section = decimalNumber(element.getParam(SchemaMasterOperator::SCM_SECTION).toString());
    std::vector<MasterData> records;
    schema.getSection(section, records);
    std::string name;
    if (!records.empty()) name = data->getData(records.front().getParam(SchemaMasterOperator::SCM_NAME).toString());
    file->setVirtualName(name.empty() ? std::string(kUnknownName) : name);
    return true;
}

bool FileRegisterOperator::setDataToRorozMedia(IRoroz* object) {
    if (object == nullptr) return false;
    if (!object->hasRole(ROLE_REALFILE)) return true;
    getObjectManager()->changeRoles(object, object->getType().roleType | ROLE_MEDIA);
    auto* media = getRole<RorozMedia>(object, ROLE_MEDIA);
    if (media == nullptr) return false;
    media->setMediaNum(m_mediaNum);
    return true;
}

bool FileRegisterOperator::setDataToRorozHasCadRefFile(IRoroz* object) { return object != nullptr; }

bool FileRegisterOperator::setShemaMaster(RorozXmlData*) { return true; }

bool FileRegisterOperator::updateObjectID(IRoroz* object) {
    if (object == nullptr) return false;
    if (object->hasRole(ROLE_VIRTUALFILE)) return true;
    getWorkAreaManager()->setObjectID(object->getID(), m_path);
    return true;
}

void FileRegisterOperator::loggingFileRegistOverlapCheckError(const std::string& fileName, unsigned int objectID,
                                                              unsigned int mediaNum) {
    FileRegistCheckErrorCommonFunction::loggingFileRegistOverlapCheckError(fileName, objectID, mediaNum, "5");
}

std::string FileRegisterOperator::removeImagePath(const std::string& path) {
    return FileRegistCommonFunction::removeImagePath(path);
}

// ---- plain accessors -------------------------------------------------------------------------------

IRule* FileRegisterOperator::getIRule() { return m_rule; }
void FileRegisterOperator::setRorozID(unsigned int kind) { m_rorozID = kind; }
unsigned int FileRegisterOperator::getRorozID() const { return m_rorozID; }
void FileRegisterOperator::setPath(const std::string& path) { m_path = path; }
std::string FileRegisterOperator::getPath() const { return m_path; }
void FileRegisterOperator::setMediaNum(unsigned int mediaNum) { m_mediaNum = mediaNum; }
unsigned int FileRegisterOperator::getMediaNum() const { return m_mediaNum; }
void FileRegisterOperator::setControlXmlFile(ControlXmlFile* file) { m_controlXmlFile = file; }
const ControlXmlFile* FileRegisterOperator::getControlXmlFile() const { return m_controlXmlFile; }
void FileRegisterOperator::setXmlNode(Xcs270XmlNode& node) { m_xmlNode = node; }
const Xcs270XmlNode& FileRegisterOperator::getXmlNode() const { return m_xmlNode; }
TreeNode* FileRegisterOperator::getCreateNode() const { return m_createNode; }
void FileRegisterOperator::setSpecNode(TreeNode* node) { m_specNode = node; }

void FileRegisterOperator::setMasterOperatorCache(std::shared_ptr<moldo::MasterOperatorCache> cache) {
    m_masterCache = std::move(cache);
}

HierarchyManager* FileRegisterOperator::getHierarchyManager() {
    return &brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY);
}
WorkAreaManager* FileRegisterOperator::getWorkAreaManager() {
    return &brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
}
ObjectManager* FileRegisterOperator::getObjectManager() { return &brume::activeManager<ObjectManager>(MANAGER_OBJECT); }
