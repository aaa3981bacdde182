#include <skizzoc/ImageReader.h>

#include <win32/mbstring.h>

namespace mlit_doboku_sekkei_drawing_H20_05 {

namespace {

const unsigned int kDrawingKind = 3003;
const char* const kSafItem = "SAFファイル名";
const char* const kRasterItem = "ラスタファイル名";
const char* const kNoFile = "0";

bool sameName(const std::string& a, const std::string& b) { return a.size() == b.size() && rz::mbEqualsNoCase(a, b); }

// The text of the element's first child; false without one.
bool firstText(Xcs270XmlNode& element, std::string& text) {
    const Xcs270XmlNode child = element.getFirstChild();
    if (child.isNull()) return false;
    text = child.getValue();
    return true;
}

}  // namespace

ImageReader::ImageReader(IRule* rule) : mlit_doboku_sekkei_drawing_H16_06::ImageReader(rule) {}

ImageReader::~ImageReader() = default;

unsigned int ImageReader::attachedKind(const std::string& name) {
    if (sameName(name, kSafItem)) return kSafKind;
    if (sameName(name, kRasterItem)) return kRasterKind;
    return 0;
}

bool ImageReader::hasFileNameInNodeValue(std::string& file, Xcs270XmlNode& element) {
    const std::string name = element.getValue();
    const std::string item = fileNameItem(name);
    if (item.empty()) return false;
    std::string text;
    if (!firstText(element, text)) return false;
    file = text;
    return !file.empty() && sameName(name, item) && !sameName(file, kNoFile);
}

bool ImageReader::registFileNode(Xcs270XmlNode& root) {
    m_lastDrawing = Xcs270XmlNode();
    m_lastFolder.clear();
    m_lastHasFolder = false;
    return mlit_doboku_sekkei_drawing_H16_06::ImageReader::registFileNode(root);
}

bool ImageReader::registFileElement(Xcs270XmlNode& element) {
    const unsigned int kind = attachedKind(element.getValue());
    if (kind == 0) {
        if (getSecByFileCreateName(element.getValue()) == kDrawingKind) {
            // its sub-folder read once: a drawing may name thousands of files
            m_lastFolder.clear();
            m_lastHasFolder = hasSubFolderInDrawingInfo(m_lastFolder, element);
            m_lastDrawing = element;
        }
        return mlit_doboku_sekkei_drawing_H16_06::ImageReader::registFileElement(element);
    }
    std::string file;
    if (!hasFileNameInNodeValue(file, element)) return true;
    // a file named before any drawing lies, as a drawing without sub-folder would, in DRAWING
    if (m_lastDrawing.isNull() || !m_lastHasFolder) return registOrgFile(kind, element);
    TreeNode* subFolder = nullptr;
    if (hasSubFolderInCommonInfo(subFolder, m_lastFolder)) {
        return registFileInSubFolder(kind, element, subFolder, m_lastFolder, file);
    }
    m_errSubFolders.add(element, m_lastFolder, file, kind);
    return true;
}

std::string ImageReader::getFileName(unsigned int kind, Xcs270XmlNode& element) {
    std::string text;
    if (kind == kSafKind) {
        if (!firstText(element, text) || sameName(text, kNoFile)) return std::string();
        return text;
    }
    if (kind == kRasterKind) {
        const std::string item = fileNameItem(element.getValue());
        if (item.empty() || !firstText(element, text) || !sameName(element.getValue(), item)) return std::string();
        return text;
    }
    return mlit_doboku_sekkei_drawing_H16_06::ImageReader::getFileName(kind, element);
}

bool ImageReader::registDependenceFile(std::list<IImageReadItem*>*, std::string) { return true; }

bool ImageReader::registDependenceFileEx(std::list<IImageReadItem*>*, std::string, TreeNode*) { return true; }

}  // namespace mlit_doboku_sekkei_drawing_H20_05
