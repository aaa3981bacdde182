#include <moldo/FileRegistCommonFunction.h>

#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <garnox/FileFacts.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/Properties.h>
#include <garnox/RorozMedia.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>

#include <moldo/RegistTreeIndex.h>
#include <moldo/RoleAccess.h>

#include <win32/mbstring.h>
#include <win32/path.h>

#include <cstdlib>

namespace {

// The first occurrence of `prefix` taken out of `path`; false when it does not occur.
bool cutFirst(const std::string& path, const std::string& prefix, std::string& result) {
    const size_t found = path.find(prefix);
    if (found == std::string::npos) return false;
    result = path.substr(0, found) + path.substr(found + prefix.size());
    return true;
}

}  // namespace

int64_t FileRegistCommonFunction::getFileSize(const std::string& path) { return garnox::fileSizeInKilobytes(path); }

const std::string FileRegistCommonFunction::getFileUpdateTime(const std::string& path) {
    return garnox::fileUpdateTimeText(path);
}

std::string FileRegistCommonFunction::removeImagePath(const std::string& path) {
    return removeImagePathOf(brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA), path);
}

std::string FileRegistCommonFunction::removeImagePathOf(WorkAreaManager& workArea, const std::string& path) {
    Properties& settings = workArea.getProperties();
    std::string result;
    const std::string image = rz::upperPath(settings.getProperty("ImagePath").toString()) + "/";
    if (cutFirst(path, image, result)) return result;
    const std::string work = rz::upperPath(rz::join(settings.getProperty("WorkPath").toString(), "WORK")) + "/";
    if (cutFirst(path, work, result)) return result;
    return path;
}

TreeNode* FileRegistCommonFunction::isRegistTreeNode(const std::string& path, TreeNode* root) {
    auto& hierarchy = brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY);
    auto& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    TreeNode* node = findRegistTreeNode(hierarchy, workArea, path, root, false);
    if (node == nullptr) return nullptr;
    IRoroz* object = node->getReference();
    const std::string mediaNum = workArea.getProperties().getProperty("MediaNum").toString();
    auto* real = getRole<RorozRealFile>(object, ROLE_REALFILE);
    if (real != nullptr && FileInfoGetter::getParentPath(real->getPath()).empty()) {
        real->setPath(path);
        if (auto* media = getRole<RorozMedia>(object, ROLE_MEDIA)) {
            media->setMediaNum(static_cast<unsigned int>(std::atoi(mediaNum.c_str())));
        }
    }
    workArea.setObjectID(object->getID(), path);
    return node;
}

TreeNode* FileRegistCommonFunction::findRegistTreeNode(HierarchyManager& hierarchy, WorkAreaManager& workArea,
                                                       const std::string& path, TreeNode* root, bool ignoreCase) {
    const std::string name = FileInfoGetter::getFileName(path);
    const std::string mediaNum = workArea.getProperties().getProperty("MediaNum").toString();
    auto same = [ignoreCase](const std::string& a, const std::string& b) {
        return ignoreCase ? rz::mbEqualsNoCase(a, b) : a == b;
    };

    // The path relative to the medium folder: image or work folder off, "DISKn" of this medium off.
    std::string rest = removeImagePathOf(workArea, path);
    while (!rest.empty() && rest.back() == '/') rest.pop_back();
    std::string first = rest;
    for (std::string up = FileInfoGetter::getParentPath(first); !up.empty(); up = FileInfoGetter::getParentPath(first)) {
        first = up;
    }
    if (same(first, garnox::mediumFolderName(decimalNumber(mediaNum)))) rest.erase(0, first.size() + 1);

    return RegistTreeIndex::firstRegistered(hierarchy, root, name, rest, ignoreCase);
}
