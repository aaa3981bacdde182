#include <pedrela/DataFolderRegisterOperator.h>

#include <pedrela/DataFileRegisterItem.h>
#include <pedrela/DataFileRegisterOperator.h>
#include <pedrela/ExDTDFileRegisterOperator.h>
#include <pedrela/GraphFileRegisterOperator.h>
#include <pedrela/PicFolderRegisterItem.h>
#include <pedrela/PicFolderRegisterOperator.h>
#include <pedrela/SketchFileRegisterOperator.h>
#include <pedrela/SoilKinds.h>
#include <pedrela/TSFolderRegisterItem.h>
#include <pedrela/TSFolderRegisterOperator.h>

#include "SoilPaths.h"

#include <moldo/FileRegisterItem.h>
#include <moldo/RoleAccess.h>

#include <axiomet/IRelate.h>
#include <brume/IRule.h>
#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>
#include <garnox/CommonFunction.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>
#include <garnox/SchemaDefsType.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/TreeNode.h>

#include <quenta/Xcs270XmlNodeIterator.h>

#include <win32/mbstring.h>
#include <win32/path.h>

#include <exception>
#include <memory>
#include <new>
#include <vector>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

namespace {
const char* const kIndividualDtdName = "T_IND_01.DTD";
const char* const kGroupedDtdName = "T_GRP_01.DTD";
const char* const kTestFolderPath = "BORING/TEST";
const char* const kPicFolderName = "TESTPIC";
const char* const kSheetElement = "電子データシートファイル名";
const char* const kUnknownFileName = "ファイル名称不明";
const unsigned int kRelationOperator = 5;

FileRegisterItem* makeDataFileItem(IImageReadItem* parent, FileRegisterOperator* op) {
    return new DataFileRegisterItem(parent, op);
}
FileRegisterItem* makePicFolderItem(IImageReadItem* parent, FileRegisterOperator* op) {
    return new PicFolderRegisterItem(parent, op);
}

// The text of the element's first child; empty without one.
std::string firstChildText(const Xcs270XmlNode& element) {
    const Xcs270XmlNode first = element.isNull() ? Xcs270XmlNode() : element.getFirstChild();
    return first.isNull() ? std::string() : first.getValue();
}
}  // namespace

DataFolderRegisterOperator::DataFolderRegisterOperator(TreeNode* node, IRule* rule, IMaster*)
    : FileRegisterOperator(node, rule, nullptr) {}

DataFolderRegisterOperator::~DataFolderRegisterOperator() = default;

TreeNode* DataFolderRegisterOperator::registFile(unsigned int kind, const std::string& path) {
    TreeNode* node = FileRegisterOperator::registFile(kind, path);
    if (node != nullptr && node->getReference() != nullptr) node->getReference()->setName(FileInfoGetter::getFileName(path));
    return node;
}

bool DataFolderRegisterOperator::setDataToRorozRole(IRoroz* object) {
    const bool set = FileRegisterOperator::setDataToRorozRole(object);
    if (set && object != nullptr && object->getType().rorozID == soil::kDataFolder) {
        m_rolesSet = true;
        doRelate(object, nullptr);
    }
    return set;
}

bool DataFolderRegisterOperator::doRelate(IRoroz* object, IMaster* master) {
    if (object == nullptr || object->getType().rorozID != soil::kDataFolder) return FileRegisterOperator::doRelate(object, master);
    if (!m_rolesSet) return true;
    IRoroz* acceptor = getDataFolderAcceptorIRoroz(object, soil::kBoringRecord);
    if (acceptor == nullptr || m_rule == nullptr) return true;
    std::unique_ptr<IRuleOperator> role(m_rule->getOperator(kRelationOperator));
    auto* relation = dynamic_cast<IRelate*>(role.get());
    if (relation == nullptr) return true;
    relation->setAcceptor(acceptor);
    return relation->doRelate(object, master);
}

IRoroz* DataFolderRegisterOperator::getDataFolderAcceptorIRoroz(IRoroz* object, unsigned int kind) {
    HierarchyManager& hierarchy = brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY);
    const std::string key = CommonFunction::getXMLSpecialData(object, SchemaDefsType::SPECIAL_SITE_NAME);
    TreeNode* root = hierarchy.getRoot();
    if (key.empty() || root == nullptr) return nullptr;
    // the boring records of the management data lie below the BORING folder at the top
    for (TreeNode* top = root->getFirstChild(); top != nullptr; top = top->getNextSibling()) {
        IRoroz* folder = top->getReference();
        if (folder == nullptr || folder->getType().rorozID != soil::kBoringFolder) continue;
        RorozIDFilter filter(kind, true);
        NodeIterator walk(top, true, &filter);
        for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
            IRoroz* record = node->getReference();
            if (record == nullptr || !record->hasRole(ROLE_XMLDATA)) continue;
            const std::string name = CommonFunction::getXMLSpecialData(record, SchemaDefsType::SPECIAL_BORING_NAME);
            if (rz::mbEqualsNoCase(name, key)) return record;
        }
        return nullptr;
    }
    return nullptr;
}

int DataFolderRegisterOperator::createChildren(IImageReadItem* item, std::list<IImageReadItem*>& children) {
    m_parentItem = item;
    m_childItems = &children;
    if (!registOrgFile(m_xmlNode)) return 0;
    return createDataChecker(children);
}

bool DataFolderRegisterOperator::registOrgFile(Xcs270XmlNode& record) {
    if (!registDTDs(record) || !registPicFolder(record)) return false;
    if (record.isNull()) return true;
    Xcs270XmlNodeIterator walk(record, nullptr, Xcs270XmlNodeIterator::SHOW_ELEMENT);
    for (Xcs270XmlNode element = walk.nextNode(); !element.isNull(); element = walk.nextNode()) {
        if (!rz::mbEqualsNoCase(element.getValue(), kSheetElement)) continue;
        if (!registDataFile(element)) return false;
        if (element.getFirstChild().isNull()) continue;
        std::string name = firstChildText(element);
        // "sheet.PDF|sheet.XML": the test folder is named after the first
        const size_t bar = rz::mbFind(name, '|');
        if (bar != std::string::npos && rz::mbFind(name, '|', bar + 1) == std::string::npos) name = name.substr(0, bar);
        if (!registTSFolder(trimExtension(name), record)) return false;
    }
    return true;
}

bool DataFolderRegisterOperator::registDataFile(Xcs270XmlNode& element) {
    try {
        Xcs270XmlNode entry = element.getParentNode();
        return appendRegistration(createDataFileRegisterOperator(), m_createNode, soil::kDataSheet, getPath(soil::kDataSheet, element),
                                  entry, makeDataFileItem);
    } catch (const std::exception&) {
        return false;
    }
}

std::string DataFolderRegisterOperator::getPath(unsigned int kind, const Xcs270XmlNode& element) {
    std::string folder;
    Xcs270XmlNode parent = element.isNull() ? Xcs270XmlNode() : element.getParentNode();
    if (kind == soil::kDataSheet || kind == soil::kExchangeData) {
        folder = makeParentFolderPath_BRGFile(kind, parent);
    } else if (kind == soil::kSpecimenPhoto) {
        folder = makeParentFolderPath_PICFile(kind, parent);
    }
    if (folder.empty()) return std::string();
    std::string name = firstChildText(element);
    // a name that is none of the folder's files stands for an unknown file there
    if (element.isNull() || element.getFirstChild().isNull() || !rz::isPlainFileName(name)) name = kUnknownFileName;
    return soil::fileInWorkArea(rz::join(kTestFolderPath, folder), name, m_mediaNum);
}

std::string DataFolderRegisterOperator::makeParentFolderPath_BRGFile(unsigned int, Xcs270XmlNode& entry) {
    if (entry.isNull()) return std::string();
    const std::string folder = soil::folderNameOf(entry.getParentNode());
    return rz::isPlainFileName(folder) ? folder : std::string();
}

std::string DataFolderRegisterOperator::makeParentFolderPath_PICFile(unsigned int kind, Xcs270XmlNode& photoInfo) {
    if (photoInfo.isNull()) return std::string();
    Xcs270XmlNode entry = photoInfo.getParentNode();
    const std::string folder = makeParentFolderPath_BRGFile(kind, entry);
    return folder.empty() ? folder : rz::join(folder, kPicFolderName);
}

const std::string DataFolderRegisterOperator::makeParentFolderPath(unsigned int kind, StructMasterOperator* structure) {
    std::string path;
    if (structure == nullptr) return path;
    try {
        for (unsigned int parent = structure->getParentID(kind); parent != 0; parent = structure->getParentID(parent)) {
            path = path.empty() ? structure->getName(parent) : rz::join(structure->getName(parent), path);
        }
    } catch (const std::exception&) {
        return std::string();
    }
    return path;
}

bool DataFolderRegisterOperator::registPicFolder(Xcs270XmlNode& record) {
    const std::string folder = getBoringFolderName(record);
    // no folder of its own: its TESTPIC would lie in BORING/TEST or outside it
    if (!rz::isPlainFileName(folder)) return true;
    const std::string path = soil::workAreaPath(rz::join(rz::join(kTestFolderPath, folder), kPicFolderName), m_mediaNum);
    try {
        return appendRegistration(createPicFolderRegisterOperator(), m_createNode, soil::kPicFolder, path, record, makePicFolderItem);
    } catch (const std::exception&) {
        return false;
    }
}

bool DataFolderRegisterOperator::registTSFolder(std::string name, Xcs270XmlNode& record) {
    const std::string folder = getBoringFolderName(record);
    if (!rz::isPlainFileName(folder) || !rz::isPlainFileName(name)) return true;
    bool listed = false;
    const std::string path = soil::workAreaPath(rz::join(rz::join(kTestFolderPath, folder), name), m_mediaNum, &listed);
    if (!listed) return true;
    try {
        return appendRegistration(createTSFolderRegisterOperator(), m_createNode, soil::kSheetFolder, path, record,
                                  [this](IImageReadItem* parent, FileRegisterOperator* op) {
                                      return createTSFolderRegisterItem(parent, op);
                                  });
    } catch (const std::exception&) {
        return false;
    }
}

std::string DataFolderRegisterOperator::trimExtension(std::string name) {
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string DataFolderRegisterOperator::getBoringFolderName(Xcs270XmlNode& record) { return soil::folderNameOf(record); }

bool DataFolderRegisterOperator::isDataExDTDFile(std::string name) {
    const size_t dot = name.rfind('.');
    const std::string base = dot == std::string::npos ? name : name.substr(0, dot);
    if (base.size() != 8 || (base[0] != 'A' && base[0] != 'a' && base[0] != 'B' && base[0] != 'b')) return false;
    return base.find_first_not_of("0123456789_", 1) == std::string::npos;
}

bool DataFolderRegisterOperator::registDTDs(Xcs270XmlNode& record) {
    const std::string folder = getBoringFolderName(record);
    // no folder of its own: BORING/TEST or a path outside it is none of the data folder's
    if (!rz::isPlainFileName(folder)) return true;
    for (WorkAreaManager::WorkAreaObject* object : soil::filesIn(rz::join(kTestFolderPath, folder), m_mediaNum)) {
        const std::string name = rz::fileName(object->path);
        bool queued = true;
        if (isDataExDTDFile(name)) {
            queued = registExDTD(object->path);
        } else if (rz::mbEqualsNoCase(name, kIndividualDtdName)) {
            queued = registExIND(object->path);
        } else if (rz::mbEqualsNoCase(name, kGroupedDtdName)) {
            queued = registExGRP(object->path);
        }
        if (!queued) return false;
    }
    return true;
}

bool DataFolderRegisterOperator::registExDTD(std::string path) {
    return appendRegistration(createExDTDFileRegisterOperator(), m_createNode, soil::kExchangeDtd, path);
}

bool DataFolderRegisterOperator::registExIND(std::string path) {
    return appendRegistration(createExDTDFileRegisterOperator(), m_createNode, soil::kIndividualDtd, path);
}

bool DataFolderRegisterOperator::registExGRP(std::string path) {
    return appendRegistration(createExDTDFileRegisterOperator(), m_createNode, soil::kGroupedDtd, path);
}

bool DataFolderRegisterOperator::appendRegistration(FileRegisterOperator* op, TreeNode* parent, unsigned int kind,
                                                    const std::string& path) {
    std::unique_ptr<FileRegisterOperator> owned(op);
    if (!owned || m_childItems == nullptr) return false;
    owned->setSpecNode(parent);
    owned->setRorozID(kind);
    owned->setMediaNum(m_mediaNum);
    owned->setPath(path);
    m_childItems->push_back(new FileRegisterItem(m_parentItem, owned.get()));
    owned.release();
    return true;
}

bool DataFolderRegisterOperator::appendRegistration(FileRegisterOperator* op, TreeNode* parent, unsigned int kind,
                                                    const std::string& path, Xcs270XmlNode element,
                                                    const std::function<FileRegisterItem*(IImageReadItem*, FileRegisterOperator*)>& makeItem) {
    std::unique_ptr<FileRegisterOperator> owned(op);
    if (!owned || m_childItems == nullptr) return false;
    owned->setSpecNode(parent);
    owned->setRorozID(kind);
    owned->setMediaNum(m_mediaNum);
    owned->setControlXmlFile(m_controlXmlFile);
    owned->setXmlNode(element);
    owned->setPath(path);
    m_childItems->push_back(makeItem(m_parentItem, owned.get()));
    owned.release();
    return true;
}

FileRegisterOperator* DataFolderRegisterOperator::createRegisterOperator() {
    return new (std::nothrow) FileRegisterOperator(nullptr, m_rule, nullptr);
}

DataFileRegisterOperator* DataFolderRegisterOperator::createDataFileRegisterOperator() {
    return new (std::nothrow) DataFileRegisterOperator(m_createNode, m_rule, nullptr);
}

PicFolderRegisterOperator* DataFolderRegisterOperator::createPicFolderRegisterOperator() {
    return new (std::nothrow) PicFolderRegisterOperator(m_createNode, m_rule, nullptr);
}

FileRegisterItem* DataFolderRegisterOperator::createTSFolderRegisterItem(IImageReadItem* parent, FileRegisterOperator* op) {
    return new TSFolderRegisterItem(parent, op);
}

TSFolderRegisterOperator* DataFolderRegisterOperator::createTSFolderRegisterOperator() {
    return new (std::nothrow) TSFolderRegisterOperator(m_createNode, m_rule, nullptr);
}

GraphFileRegisterOperator* DataFolderRegisterOperator::createGraphFileRegisterOperator() {
    return new (std::nothrow) GraphFileRegisterOperator(m_createNode, m_rule, nullptr);
}

SketchFileRegisterOperator* DataFolderRegisterOperator::createSketchFileRegisterOperator() {
    return new (std::nothrow) SketchFileRegisterOperator(m_createNode, m_rule, nullptr);
}

ExDTDFileRegisterOperator* DataFolderRegisterOperator::createExDTDFileRegisterOperator() {
    return new (std::nothrow) ExDTDFileRegisterOperator(m_createNode, m_rule, nullptr);
}

int DataFolderRegisterOperator::createDataChecker(std::list<IImageReadItem*>& children) {
    FileRegisterItem::appendCheckItem(m_parentItem, this, children);
    return static_cast<int>(children.size());
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
