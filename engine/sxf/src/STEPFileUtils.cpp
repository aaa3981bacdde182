#include <moldo/FileRegistCommonFunction.h>
#include <moldo/RoleAccess.h>
#include <moldo/STEPFileUtils.h>
#include <moldo/SXFutyConvKanjiC.h>

#include "SxfNames.h"

#include <garnox/CommonFunction.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozHasCadRefFile.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/RorozMedia.h>
#include <garnox/RorozNumbers.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>

#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>

#include <win32/fileapi.h>
#include <win32/filereader.h>
#include <win32/mbstring.h>
#include <win32/path.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const char kRasterMarker[] = "$$RASTER$$";
const size_t kRasterMarkerLength = sizeof(kRasterMarker) - 1;
const size_t kReadBlock = 256 * 1024;
// A name longer than this is no file name: the drawing is not read further.
const size_t kLongestName = 16u << 20;

std::string extensionOf(const std::string& path) {
    return rz::upperPath(FileInfoGetter::getExt(path));
}

int atoiOf(Properties& properties, const std::string& key) {
    return std::atoi(static_cast<std::string>(properties.getProperty(key)).c_str());
}

RorozHasCadRefFile* rasterRoleOf(TreeNode* node) {
    return node == nullptr ? nullptr : getRole<RorozHasCadRefFile>(node->getReference(), ROLE_HASCADREFFILE);
}

// The drawing's text as the reader of the whole file sees it: bytes 2 to size - 2, ending at the
// first zero byte. Only the part from the first marker to the apostrophe after it is kept.
std::string markedText(const std::string& drawingPath) {
    rz::FileReader file;
    int64_t size = 0;
    if (file.open(drawingPath) != 0 || !file.size(size)) return std::string();
    if (size >= (int64_t(1) << 32) || size < 2) return std::string();
    int64_t left = size - 2;  // the bytes a whole-file reader takes, of which the first two are skipped
    std::vector<char> block(kReadBlock);
    std::string window;     // unread tail that may hold the start of a marker
    std::string found;      // from the marker on, once it is found
    int64_t skip = 2;
    bool marked = false;
    while (left > 0) {
        size_t got = 0;
        const size_t want = static_cast<size_t>(std::min<int64_t>(left, static_cast<int64_t>(block.size())));
        if (file.read(block.data(), want, got) != 0 || got == 0) return std::string();
        left -= static_cast<int64_t>(got);
        const char* data = block.data();
        size_t length = got;
        if (skip > 0) {
            const size_t skipped = static_cast<size_t>(std::min<int64_t>(skip, static_cast<int64_t>(length)));
            data += skipped;
            length -= skipped;
            skip -= static_cast<int64_t>(skipped);
        }
        const void* zero = std::memchr(data, 0, length);
        const bool ends = zero != nullptr;
        if (ends) length = static_cast<size_t>(static_cast<const char*>(zero) - data);
        if (!marked) {
            window.append(data, length);
            const size_t at = window.find(kRasterMarker);
            if (at == std::string::npos) {
                if (window.size() > kRasterMarkerLength) window.erase(0, window.size() - (kRasterMarkerLength - 1));
                if (ends) return std::string();
                continue;
            }
            marked = true;
            found = window.substr(at);
        } else {
            found.append(data, length);
        }
        const size_t quote = found.find('\'', kRasterMarkerLength);
        if (quote != std::string::npos) return found.substr(0, quote + 1);
        if (found.size() > kLongestName || ends) return std::string();
    }
    return marked ? found : std::string();
}

}  // namespace

bool STEPFileUtils::isTIF(const std::string& path) {
    return !path.empty() && extensionOf(path) == "TIF";
}

bool STEPFileUtils::isSFC_P21(const std::string& path) {
    if (path.empty()) return false;
    const std::string extension = extensionOf(path);
    return extension == "P21" || extension == "SFC";
}

bool STEPFileUtils::isRasterFile(const std::string& drawingPath, std::string& rasterPath) {
    return isRasterFileOf(brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA), drawingPath, rasterPath);
}

bool STEPFileUtils::isRasterFileOf(WorkAreaManager& workArea, const std::string& drawingPath,
                                   std::string& rasterPath) {
    if (atoiOf(workArea.getProperties(), "MediaNum") == 1) return false;
    if (drawingPath.size() < 4) return false;
    const std::string candidate = drawingPath.substr(0, drawingPath.size() - 3) + "TIF";
    if (!FileInfoGetter::isExist(candidate)) return false;
    rasterPath = candidate;
    return true;
}

std::string STEPFileUtils::getRasterFileNMFromFile(const std::string& drawingPath) {
    if (!isSFC_P21(drawingPath)) return std::string();
    const bool p21 = extensionOf(drawingPath) == "P21";
    const std::string text = markedText(drawingPath);
    if (text.empty()) return std::string();
    std::string name = getRasterFileName(p21 ? "P21" : "SFC", text);
    if (p21) {
        std::string converted;
        SXFutyConvKanjiC::ConvKanji("ToJIS", name, converted);
        name.swap(converted);
    }
    if (name.empty() || !moldo_sxf::usableName(name, drawingPath)) return std::string();
    return name;
}

std::string STEPFileUtils::getRasterFileName(std::string kind, const std::string& text) {
    const size_t marker = text.find(kRasterMarker);
    if (marker == std::string::npos) return std::string();
    const size_t quote = text.find('\'', marker);
    if (quote == std::string::npos) return std::string();
    const size_t start = marker + kRasterMarkerLength;
    const size_t end = kind == "P21" ? quote : quote - 1;
    // an empty name, or only the escaping backslash before the quote
    if (end <= start) return std::string();
    return text.substr(start, end - start);
}

std::vector<TreeNode*> STEPFileUtils::searchRasterNode(const std::string& filePath, unsigned int rorozID,
                                                       TreeNode* root) {
    // Until the registration helpers take the image folder off a path, the same steps run here.
    const std::string folder =
        removeWorkFolder(brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA), FileInfoGetter::getParentPath(filePath));
    return searchRasterNodeWith(folder, FileInfoGetter::getFileName(filePath), rorozID, root, &removeImagePath);
}

STEPFileUtils::RasterNodes STEPFileUtils::rasterNodesByName(unsigned int rorozID, TreeNode* root) {
    RasterNodes byName;
    if (root == nullptr) return byName;
    RorozIDFilter filter(rorozID, true);
    NodeIterator walk(root, true, &filter);
    for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
        if (IRoroz* object = node->getReference()) byName.emplace(rz::upperPath(object->getName()), node);
    }
    return byName;
}

std::vector<TreeNode*> STEPFileUtils::searchRasterNode(const std::string& filePath, const RasterNodes& byName) {
    std::vector<TreeNode*> found;
    const auto named = byName.equal_range(rz::upperPath(FileInfoGetter::getFileName(filePath)));
    if (named.first == named.second) return found;
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    const std::string folder = removeWorkFolder(workArea, FileInfoGetter::getParentPath(filePath));
    const std::string name = FileInfoGetter::getFileName(filePath);
    for (auto it = named.first; it != named.second; ++it) {
        if (isRasterOf(it->second, folder, name, &removeImagePath)) found.push_back(it->second);
    }
    return found;
}

std::vector<TreeNode*> STEPFileUtils::searchRasterNodeWith(const std::string& fileFolder, const std::string& fileName,
                                                           unsigned int rorozID, TreeNode* root,
                                                           std::string (*removeMediaFolder)(const std::string&)) {
    std::vector<TreeNode*> found;
    if (root == nullptr) return found;
    RorozIDFilter filter(rorozID, true);
    NodeIterator walk(root, true, &filter);
    for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
        if (isRasterOf(node, fileFolder, fileName, removeMediaFolder)) found.push_back(node);
    }
    return found;
}

bool STEPFileUtils::isRasterOf(TreeNode* node, const std::string& fileFolder, const std::string& fileName,
                               std::string (*removeMediaFolder)(const std::string&)) {
    IRoroz* object = node->getReference();
    RorozHasCadRefFile* raster = getRole<RorozHasCadRefFile>(object, ROLE_HASCADREFFILE);
    if (raster == nullptr || !rz::mbEqualsNoCase(object->getName(), fileName)) return false;
    const std::string drawingFolder = removeMediaFolder(FileInfoGetter::getParentPath(raster->getDrawingOrgPath()));
    return rz::mbEqualsNoCase(drawingFolder, fileFolder);
}

TreeNode* STEPFileUtils::searchRasterNode(const std::string& drawingPath, TreeNode* folderNode) {
    if (folderNode == nullptr) return nullptr;
    for (TreeNode* child = folderNode->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
        RorozHasCadRefFile* raster = rasterRoleOf(child);
        if (raster != nullptr && rz::mbEqualsNoCase(raster->getDrawingOrgPath(), drawingPath)) return child;
    }
    return nullptr;
}

std::string STEPFileUtils::removeImagePath(const std::string& path) {
    return removeImagePathOf(brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA), path);
}

std::string STEPFileUtils::removeImagePathOf(WorkAreaManager& workArea, const std::string& path) {
    Properties& properties = workArea.getProperties();
    const int media = atoiOf(properties, "MediaMaxNum");
    for (int i = 1; i <= media; ++i) {
        const std::string folder =
            rz::upperPath(static_cast<std::string>(properties.getProperty("ImagePathDisk" + std::to_string(i)))) + "/";
        const size_t at = path.find(folder);
        if (at != std::string::npos) return std::string(path).erase(at, folder.size());
    }
    return path;
}

std::string STEPFileUtils::removeWorkFolder(WorkAreaManager& workArea, const std::string& path) {
    return FileRegistCommonFunction::removeImagePathOf(workArea, path);
}

bool STEPFileUtils::setPathToRorozHasCadRef(std::vector<TreeNode*> nodes, const std::string& rasterPath) {
    if (nodes.empty()) return true;
    return setPathToRorozHasCadRefOf(brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA), nodes, rasterPath);
}

bool STEPFileUtils::setPathToRorozHasCadRefOf(WorkAreaManager& workArea, const std::vector<TreeNode*>& nodes,
                                              const std::string& rasterPath) {
    for (TreeNode* node : nodes) {
        RorozHasCadRefFile* raster = rasterRoleOf(node);
        if (raster == nullptr || rasterPath.empty()) return false;
        raster->setRefOrgPath(rasterPath);
        workArea.setObjectID(node->getReference()->getID(), raster->getRefOrgPath());
    }
    return true;
}

void STEPFileUtils::setRorozMediaInfoToRaster(IRoroz* object, unsigned int mediaNum) {
    setRorozMediaInfoToRasterOf(brume::activeManager<ObjectManager>(MANAGER_OBJECT), object, mediaNum);
}

void STEPFileUtils::setRorozMediaInfoToRaster(std::vector<TreeNode*> nodes, unsigned int mediaNum) {
    if (nodes.empty()) return;
    setRorozMediaInfoToRasterOf(brume::activeManager<ObjectManager>(MANAGER_OBJECT), nodes, mediaNum);
}

void STEPFileUtils::setRorozMediaInfoToRasterOf(ObjectManager& objects, IRoroz* object, unsigned int mediaNum) {
    if (object == nullptr) return;
    objects.changeRoles(object, object->getType().roleType | ROLE_MEDIA);
    if (RorozMedia* media = getRole<RorozMedia>(object, ROLE_MEDIA)) media->setMediaNum(mediaNum);
}

void STEPFileUtils::setRorozMediaInfoToRasterOf(ObjectManager& objects, const std::vector<TreeNode*>& nodes,
                                                unsigned int mediaNum) {
    for (TreeNode* node : nodes) {
        if (rasterRoleOf(node) == nullptr) return;
        setRorozMediaInfoToRasterOf(objects, node->getReference(), mediaNum);
    }
}
