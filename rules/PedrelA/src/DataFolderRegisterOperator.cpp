#include <pedrela/DataFolderRegisterOperator.h>

#include <pedrela/ExDTDFileRegisterOperator.h>
#include <pedrela/GraphFileRegisterOperator.h>
#include <pedrela/SketchFileRegisterOperator.h>
#include <pedrela/SoilKinds.h>
#include <pedrela/TSFolderRegisterOperator.h>

#include "SoilPaths.h"

#include <moldo/FileRegisterItem.h>

#include <brume/FileInfoGetter.h>
#include <garnox/IRoroz.h>
#include <garnox/TreeNode.h>

#include <win32/mbstring.h>
#include <win32/path.h>

#include <memory>
#include <new>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

namespace {
const char* const kIndividualDtdName = "T_IND_01.DTD";
const char* const kGroupedDtdName = "T_GRP_01.DTD";
const char* const kTestFolderPath = "BORING/TEST";
}  // namespace

DataFolderRegisterOperator::DataFolderRegisterOperator(TreeNode* node, IRule* rule, IMaster*)
    : FileRegisterOperator(node, rule, nullptr) {}

DataFolderRegisterOperator::~DataFolderRegisterOperator() = default;

TreeNode* DataFolderRegisterOperator::registFile(unsigned int kind, const std::string& path) {
    TreeNode* node = FileRegisterOperator::registFile(kind, path);
    if (node != nullptr && node->getReference() != nullptr) node->getReference()->setName(FileInfoGetter::getFileName(path));
    return node;
}

int DataFolderRegisterOperator::createChildren(IImageReadItem* item, std::list<IImageReadItem*>& children) {
    m_parentItem = item;
    m_childItems = &children;
    if (!registOrgFile(m_xmlNode)) return 0;
    return createDataChecker(children);
}

bool DataFolderRegisterOperator::registOrgFile(Xcs270XmlNode& record) { return registDTDs(record); }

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

FileRegisterOperator* DataFolderRegisterOperator::createRegisterOperator() {
    return new (std::nothrow) FileRegisterOperator(nullptr, m_rule, nullptr);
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
