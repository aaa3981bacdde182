#include <moldo/CCrc32Static.h>
#include <moldo/FileRegisterOperator.h>
#include <moldo/MoldoUtils.h>
#include <moldo/ReaderPaths.h>

#include <brume/BrumeException.h>
#include <brume/FileInfoGetter.h>
#include <brume/StringUtil.h>
#include <garnox/CommonFunction.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>

#include <win32/fileapi.h>
#include <win32/mbstring.h>
#include <win32/path.h>

#include <algorithm>

namespace moldo {
namespace reader {

bool sameFile(const std::string& a, const std::string& b) {
    DWORD crcA = 0;
    DWORD crcB = 0;
    if (CCrc32Static::FileCrc32Assembly(a.c_str(), crcA) != 0 || CCrc32Static::FileCrc32Assembly(b.c_str(), crcB) != 0) {
        return false;
    }
    try {
        return crcA == crcB && FileInfoGetter::getFileSize(a) == FileInfoGetter::getFileSize(b);
    } catch (const BrumeException&) {
        return false;
    }
}

bool isOwnedByReading(WorkAreaManager& workArea, const std::string& path) {
    Properties& settings = workArea.getProperties();
    return rz::liesInside(path, settings.getProperty("ImagePath").toString()) ||
           rz::liesInside(path, settings.getProperty("WorkPath").toString());
}

void warnPathOutside(const std::string& path) {
    MoldoUtils::IM_Log(formatString("管理ファイルに記載されたパス[%s]は作業領域の外を指しているため使用しません。", path.c_str()),
                       400, nullptr);
}

std::vector<std::string> splitAtBars(const std::string& text) {
    std::vector<std::string> pieces;
    if (CommonFunction::getTokenMBString(text, pieces, '|') == 0) pieces.push_back(std::string());
    return pieces;
}

std::string workDiskOf(WorkAreaManager& workArea, unsigned int medium) {
    const MasterItem* work = workArea.getProperties().findProperty("WorkPath");
    return rz::upperPath(rz::join(rz::join(work == nullptr ? std::string() : work->toString(), "WORK"),
                                  garnox::mediumFolderName(medium)));
}

std::string mediumFolderChain(TreeNode* node, unsigned int mediaNum) {
    std::vector<std::string> names;
    for (TreeNode* at = node; at != nullptr; at = at->getParentNode()) {
        IRoroz* object = at->getReference();
        TreeNode* up = at->getParentNode();
        IRoroz* upper = up == nullptr ? nullptr : up->getReference();
        const bool top = object == nullptr || upper == nullptr || upper->getType().rorozID == 0 ||
                         object->getType().rorozID == 0;
        if (top || rz::mbEqualsNoCase(object->getName(), "default")) {
            names.push_back(garnox::mediumFolderName(mediaNum));
            break;
        }
        names.push_back(object->getName());
    }
    std::string folder;
    for (auto name = names.rbegin(); name != names.rend(); ++name) folder = rz::join(folder, *name);
    return folder;
}

bool workCopyFolder(const std::string& work, const std::string& parent, const std::string& prefix, unsigned int media,
                    std::string& folder) {
    const std::string upperParent = rz::upperPath(parent);
    const std::string upperPrefix = rz::upperPath(prefix);
    const size_t found = upperParent.find(upperPrefix);
    if (upperPrefix.empty() || found == std::string::npos) return false;
    const std::string rest = upperParent.substr(std::min(upperParent.size(), found + upperPrefix.size() + 1));
    folder = rz::join(rz::join(rz::join(work, "WORK"), garnox::mediumFolderName(media)), rest);
    return true;
}

TreeNode* registeredFolderNode(WorkAreaManager& workArea, ObjectManager& objects, const std::string& folder,
                               unsigned int media, TreeNode* fallback) {
    for (unsigned int medium = 1; medium <= media; ++medium) {
        std::string key = folder;
        const unsigned int id = workArea.getObjectID(medium, key);
        if (id == 0) continue;
        IRoroz* object = objects.getIRoroz(id);
        return object == nullptr ? nullptr : object->getTreeMainRef();
    }
    return fallback;
}

TreeNode* folderNodeOf(WorkAreaManager& workArea, ObjectManager& objects, const std::string& path, TreeNode* fallback) {
    Properties& settings = workArea.getProperties();
    const unsigned int media = decimalNumber(settings.getProperty("MediaNum").toString());
    std::string folder;
    // the reading's list knows what it walked (kind 0: a folder): the disk is asked only about
    // a path it does not hold
    const WorkAreaManager::WorkAreaObject* listed = workArea.getWorkAreaObject(rz::upperPath(path));
    const bool isFolder = listed != nullptr ? listed->kind == 0 : PathIsDirectoryA(path.c_str()) != FALSE;
    if (isFolder || workArea.isDataCheck()) {
        folder = FileInfoGetter::getParentPath(path);
    } else {
        const std::string image = settings.getProperty(formatString("ImagePathDisk%u", media)).toString();
        const std::string parent = FileInfoGetter::getParentPath(path);
        if (rz::mbEqualsNoCase(parent, image)) return fallback;
        if (!workCopyFolder(settings.getProperty("WorkPath").toString(), parent, image, media, folder)) return nullptr;
    }
    return registeredFolderNode(workArea, objects, folder, media, fallback);
}

void setOutsideObject(FileRegisterOperator& op, WorkAreaManager::WorkAreaObject& object, TreeNode* specNode,
                      unsigned int medium, const std::function<void(WorkAreaManager::WorkAreaObject*)>& takeOver) {
    unsigned int kind = 999001;
    if (object.kind == 0) {
        kind = 999000;
    } else if (object.kind == 1 || object.kind == 2) {
        takeOver(&object);
    }
    op.setSpecNode(specNode);
    op.setRorozID(kind);
    op.setMediaNum(medium);
    op.setPath(object.path);
}

}  // namespace reader
}  // namespace moldo
