#include <pedrela/ImageReader.h>

#include <pedrela/DataFolderRegisterItem.h>
#include <pedrela/DataFolderRegisterOperator.h>
#include <pedrela/SoilKinds.h>

#include "SoilPaths.h"

#include <rulepack/NumberText.h>
#include <rulepack/PackPaths.h>

#include <moldo/FileRegistCommonFunction.h>
#include <moldo/FileRegisterItem.h>
#include <moldo/FileRegisterOperator.h>
#include <moldo/MoldoUtils.h>

#include <brume/StringUtil.h>
#include <garnox/LogPriority.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/WorkAreaManager.h>

#include <quenta/XmlDOMDocument.h>

#include <win32/mbstring.h>
#include <win32/path.h>

#include <memory>
#include <new>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

namespace {
const char* const kBoringFolderName = "BORING";
const char* const kTestFolderPath = "BORING/TEST";
const char* const kNoBoringFolder =
    "地質データフォルダ(BORING)が読み込まれていないため、土質試験及び地盤調査管理ファイルを読み込みません。";
const char* const kNoFolderName = "試験情報のフォルダ名[%s]はフォルダの名前ではないため、データフォルダとして登録しません。";
}  // namespace

ImageReader::ImageReader(IRule* rule) : ImageReaderImpl(rule) {}

ImageReader::~ImageReader() = default;

bool ImageReader::action() {
    if (!rz::pack::kindStands(soil::kBoringFolder)) {
        MoldoUtils::IM_Log(kNoBoringFolder, PRIORITY_WARNING, nullptr);
        return true;
    }
    return ImageReaderImpl::action();
}

int ImageReader::createChildren(IImageReadItem* parent, std::list<IImageReadItem*>& items) {
    m_parentItem = parent;
    m_childItems = &items;
    // no folder of the management file in the tree: nothing of it can be placed
    if (m_specNode == nullptr) return 0;
    registSTLIST_XML();
    if (m_xmlDom == nullptr) return 0;
    Xcs270XmlNode top = m_xmlDom->getDocument().getDocumentElement();
    if (!registFileNode(top)) return 0;
    return static_cast<int>(items.size());
}

bool ImageReader::registFileNode(Xcs270XmlNode&) {
    return forEachSection([this](unsigned int section, Xcs270XmlNode& element) {
        if (section == soil::kDataFolder) registBrgFolder(section, element);
        return true;
    });
}

bool ImageReader::registBrgFolder(unsigned int section, Xcs270XmlNode& element) {
    const std::string name = soil::folderNameOf(element);
    // an entry without a usable name would make BORING/TEST itself, or a path outside it, a data folder
    if (!rz::isPlainFileName(name)) {
        MoldoUtils::IM_Log(formatString(kNoFolderName, name.c_str()), PRIORITY_WARNING, nullptr);
        return true;
    }
    const std::string path = testFolderObjectPath(name);
    if (FileRegistCommonFunction::isRegistTreeNode(path, m_specNode) != nullptr) return true;
    std::unique_ptr<DataFolderRegisterOperator> op(createDataFolderRegisterOperator());
    if (!op) return true;
    op->setSpecNode(m_specNode);
    op->setRorozID(section);
    op->setMediaNum(m_mediaNum);
    op->setControlXmlFile(m_controlXmlFile);
    op->setXmlNode(element);
    op->setPath(path);
    m_childItems->push_back(new DataFolderRegisterItem(m_parentItem, op.get()));
    op.release();
    return true;
}

bool ImageReader::registSTLIST_XML() {
    for (WorkAreaManager::WorkAreaObject* object : soil::filesIn(kTestFolderPath, m_mediaNum)) {
        if (!soil::isListFileName(rz::fileName(object->path))) continue;
        // the list of an earlier medium that this one repeats stays that medium's
        if (FileRegistCommonFunction::isRegistTreeNode(object->path, m_specNode) != nullptr) continue;
        appendFileItem(soil::kListFile, object->path);
    }
    return true;
}

std::string ImageReader::testFolderObjectPath(const std::string& name) {
    const std::string wouldBe =
        rz::upperPath(rz::join(rz::join(getWorkAreaManager()->getWorkDiskPath(m_mediaNum), kTestFolderPath), name));
    const std::string listed = getWorkAreaManager()->getObjectPath(wouldBe, 0);
    if (!listed.empty()) return listed;
    // a file of the medium is listed at its place in the medium's copy, not in the work folder
    for (WorkAreaManager::WorkAreaObject* object : soil::filesIn(kTestFolderPath, m_mediaNum)) {
        if (rz::mbEqualsNoCase(rz::fileName(object->path), name)) return object->path;
    }
    return wouldBe;
}

void ImageReader::appendFileItem(unsigned int kind, const std::string& path) {
    std::unique_ptr<FileRegisterOperator> op(createRegisterOperator());
    if (!op) return;
    op->setSpecNode(m_specNode);
    op->setRorozID(kind);
    op->setMediaNum(m_mediaNum);
    op->setPath(path);
    m_childItems->push_back(new FileRegisterItem(m_parentItem, op.get()));
    op.release();
}

bool ImageReader::registPicFile(unsigned int section, Xcs270XmlNode& element) { return registOrgFile(section, element); }

DataFolderRegisterOperator* ImageReader::createDataFolderRegisterOperator() {
    return new (std::nothrow) DataFolderRegisterOperator(nullptr, getIRule(), nullptr);
}

bool ImageReader::setSpecNode(MasterData record, TreeNode* node) {
    const std::string parent = record.getParam(StructMasterOperator::DRT_PARENTID).toString();
    if (rz::pack::leadingInt(parent) == static_cast<int>(soil::kBoringFolder)) m_specNode = node;
    return true;
}

std::string ImageReader::makeFolderPath(unsigned int kind, StructMasterOperator* structure) {
    return rz::pack::folderChainBelow(kind, structure, soil::kBoringFolder);
}

std::string ImageReader::makeParentFolderPath(unsigned int kind, StructMasterOperator* structure) {
    return rz::pack::withFolderAfterMedium(ImageReaderImpl::makeParentFolderPath(kind, structure), kBoringFolderName);
}

std::string ImageReader::getSchemaPath(unsigned int kind, StructMasterOperator* structure) {
    if (kind != soil::kListDtd || structure == nullptr) return ImageReaderImpl::getSchemaPath(kind, structure);
    return rz::pack::mediumEntry(makeParentFolderPath(kind, structure), structure->getRegulationName(kind));
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
