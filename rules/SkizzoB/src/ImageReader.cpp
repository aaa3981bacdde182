#include <skizzob/ImageReader.h>
#include <skizzob/SubFolderRegisterOperators.h>

#include <moldo/CheckErrReporterImpl.h>
#include <moldo/FileRegisterItem.h>

#include <axiomet/AbstractIRule.h>
#include <brume/FileInfoGetter.h>
#include <brume/StringUtil.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/Properties.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>

#include <quenta/XmlDOMDocument.h>
#include <quenta/Xcs270XmlNodeIterator.h>
#include <quenta/Xcs270XmlNodeList.h>

#include <win32/path.h>

#include <memory>

namespace mlit_doboku_sekkei_drawing_H16_06 {

namespace {
const unsigned int kDrawingKind = 3003;
const unsigned int kSubFolderKind = 3004;
const unsigned int kRasterKind = 3100;
const char* const kSubFolder = "サブフォルダ";
const char* const kSubFolderName = "追加サブフォルダ名称";
const char* const kStoredIn = "格納サブフォルダ";
const char* const kDrawingFile = "図面ファイル名";
const char* const kSettingsLine = "%s CAD製図基準適合チェック設定情報：[責任主体] %s";
}  // namespace

bool isUsableName(const std::string& name) {
    return FileInfoGetter::isValidCharTypeForFileName(name) && rz::isPlainFileName(name);
}

ImageReader::ImageReader(IRule* rule) : CADImageReader(rule) {}

ImageReader::~ImageReader() = default;

ErrSubFolderList ImageReader::getErrSubFolderList() const { return m_errSubFolders; }

bool ImageReader::hasTagNameInDrawingInfo(std::string& value, const std::string& tag, Xcs270XmlNode& element) {
    const Xcs270XmlNodeList found = element.getElementsByTagName(tag);
    if (found.getLength() == 0) return false;
    const Xcs270XmlNode child = found.item(0).getFirstChild();
    if (child.isNull()) return false;
    value = child.getValue();
    return true;
}

bool ImageReader::hasSubFolderInDrawingInfo(std::string& folder, Xcs270XmlNode& element) {
    return hasTagNameInDrawingInfo(folder, kStoredIn, element) && !folder.empty() && isUsableName(folder);
}

bool ImageReader::hasFileNameInDrawingInfo(std::string& file, Xcs270XmlNode& element) {
    return hasTagNameInDrawingInfo(file, kDrawingFile, element) && !file.empty();
}

bool ImageReader::hasSubFolderInCommonInfo(TreeNode*& node, const std::string& folder) {
    if (m_specNode == nullptr) return false;
    RorozIDFilter filter(kSubFolderKind, false);
    NodeIterator walk(m_specNode, true, &filter);
    for (TreeNode* found = walk.getNext(); found != nullptr; found = walk.getNext()) {
        IRoroz* object = found->getReference();
        if (object != nullptr && object->getName() == folder) {
            node = found;
            return true;
        }
    }
    return false;
}

bool ImageReader::registInitNode() {
    const bool started = CADImageReader::registInitNode();
    if (m_xmlDom == nullptr) return true;
    if (!started || getIsReadFlg()) return started;
    Xcs270XmlNode root = m_xmlDom->getDocument().getDocumentElement();
    return registSubFolder(root);
}

bool ImageReader::registSubFolder(Xcs270XmlNode& root) {
    const std::string disk = getWorkAreaManager()->getWorkDiskPath(m_mediaNum);
    const Xcs270XmlNodeList declared = root.getElementsByTagName(kSubFolder);
    for (int i = 0; i < declared.getLength(); ++i) {
        const Xcs270XmlNodeList names = declared.item(i).getElementsByTagName(kSubFolderName);
        if (names.getLength() == 0) continue;
        Xcs270XmlNode nameElement = names.item(0);
        const Xcs270XmlNode text = nameElement.getFirstChild();
        if (text.isNull()) continue;
        const std::string name = text.getValue();
        if (name.empty() || !isUsableName(name)) continue;
        if (!isSettingRegisterOperator(kSubFolderKind, nameElement)) break;
        const std::string path = drawingObjectPath(disk, name, std::string());
        if (path.empty()) continue;
        SubFolderRegisterOperator op(nullptr, getIRule(), nullptr);
        TreeNode* node = op.registFile(kSubFolderKind, path);
        if (node != nullptr && node->getReference() != nullptr) op.setDataToRorozRole(node->getReference());
    }
    return true;
}

bool ImageReader::registFileNode(Xcs270XmlNode&) {
    if (m_xmlDom == nullptr) return false;
    Xcs270XmlNodeIterator walk(m_xmlDom->getDocument().getDocumentElement(), nullptr,
                               Xcs270XmlNodeIterator::SHOW_ELEMENT);
    for (Xcs270XmlNode element = walk.nextNode(); !element.isNull(); element = walk.nextNode()) {
        if (!registFileElement(element)) return false;
    }
    Xcs270XmlNode root = m_xmlDom->getDocument().getDocumentElement();
    registErrSubFolderNode(root);
    return true;
}

bool ImageReader::registFileElement(Xcs270XmlNode& element) {
    const unsigned int section = getSecByFileCreateName(element.getValue());
    if (section == 0) return true;
    if (section != kDrawingKind) return registOrgFile(section, element);
    std::string file;
    if (!hasFileNameInDrawingInfo(file, element)) return true;
    std::string folder;
    if (!hasSubFolderInDrawingInfo(folder, element)) return registOrgFile(kDrawingKind, element);
    TreeNode* subFolder = nullptr;
    if (hasSubFolderInCommonInfo(subFolder, folder)) return resistFileInSubFolder(element, subFolder, folder, file);
    m_errSubFolders.add(element, folder, file);
    return true;
}

bool ImageReader::resistFileInSubFolder(Xcs270XmlNode& element, TreeNode* subFolder, const std::string& folder,
                                        const std::string& file) {
    std::string path;
    if (!registFileInSubFolder(kDrawingKind, element, subFolder, folder, file, &path)) return false;
    return path.empty() || registDependenceFileEx(m_childItems, path, subFolder);
}

bool ImageReader::registFileInSubFolder(unsigned int kind, Xcs270XmlNode& element, TreeNode* subFolder,
                                        const std::string& folder, const std::string& file, std::string* registered) {
    if (registered != nullptr) registered->clear();
    const std::string image = getWorkAreaManager()->getProperties().getProperty("ImagePath").toString();
    const std::string path = drawingObjectPath(image, folder, file);
    if (!isSettingRegisterOperator(kind, element)) return true;
    if (m_childItems == nullptr) return false;
    std::unique_ptr<FileInSubFolderRegisterOperator> op(
        new FileInSubFolderRegisterOperator(nullptr, subFolder, getIRule(), nullptr));
    op->setPath(path);
    op->setSpecNode(subFolder);
    op->setRorozID(kind);
    op->setMediaNum(m_mediaNum);
    op->setControlXmlFile(m_controlXmlFile);
    op->setXmlNode(element);
    m_childItems->push_back(new FileRegisterItem(m_parentItem, op.get()));
    op.release();
    if (registered != nullptr) *registered = path;
    return true;
}

bool ImageReader::registDependenceFileEx(std::list<IImageReadItem*>* children, std::string path, TreeNode* parent) {
    return registRasters(path, [&](const std::string& raster) { registRasterNode(children, path, parent, raster); });
}

void ImageReader::registRasterNode(std::list<IImageReadItem*>* children, std::string path, TreeNode* parent,
                                   const std::string& raster) {
    std::list<IImageReadItem*>* list = children != nullptr ? children : m_childItems;
    if (list == nullptr) return;
    std::unique_ptr<FileInSubFolderRegisterOperator> op(
        new FileInSubFolderRegisterOperator(nullptr, parent, getIRule(), nullptr));
    op->setPath(raster);
    op->setSpecNode(parent);
    op->setRorozID(kRasterKind);
    op->setMediaNum(m_mediaNum);
    op->setDrawingPath(path);
    op->setRasterName(FileInfoGetter::getFileName(raster));
    FileRegisterItem* item = createRegisterItem(op.get());
    if (item == nullptr) return;
    op.release();
    list->push_back(item);
}

bool ImageReader::registErrSubFolderNode(Xcs270XmlNode& root) {
    if (m_childItems == nullptr) return false;
    const std::string disk = getWorkAreaManager()->getWorkDiskPath(m_mediaNum);
    for (ErrSubFolder& record : m_errSubFolders.getFolders()) {
        if (!isSettingRegisterOperator(kSubFolderKind, root)) break;
        const std::string path = drawingObjectPath(disk, record.getFolder(), std::string());
        if (path.empty()) continue;
        std::unique_ptr<ErrSubFolderRegisterOperator> op(
            new ErrSubFolderRegisterOperator(&record, m_specNode, getIRule(), nullptr));
        op->setPath(path);
        op->setSpecNode(m_specNode);
        op->setRorozID(kSubFolderKind);
        op->setMediaNum(m_mediaNum);
        op->setControlXmlFile(m_controlXmlFile);
        op->setXmlNode(root);
        m_childItems->push_back(new ErrSubFolderRegisterItem(m_parentItem, op.get()));
        op.release();
    }
    return false;
}

std::string ImageReader::getFileName(unsigned int kind, Xcs270XmlNode& element) {
    if (kind != kSubFolderKind) return CADImageReader::getFileName(kind, element);
    const Xcs270XmlNode child = element.getFirstChild();
    return child.isNull() ? std::string() : child.getValue();
}

void ImageReader::reportCADCheckInfo() {
    if (!isSwitchedOn("DataCheck") || !isSwitchedOn(formatString("CheckID:%u", 1004u))) return;
    auto* rule = dynamic_cast<AbstractIRule*>(getIRule());
    const std::string control = rule == nullptr ? std::string() : rule->getControlName();
    const std::string bodies = getLifeCycleSetting();
    CheckErrReporterImpl().createReport_FileContents(nullptr, Evaluation::Info,
                                                     formatString(kSettingsLine, control.c_str(), bodies.c_str()));
}

}  // namespace mlit_doboku_sekkei_drawing_H16_06
