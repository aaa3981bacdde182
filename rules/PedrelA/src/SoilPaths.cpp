#include "SoilPaths.h"

#include <moldo/FileRegistCommonFunction.h>

#include <brume/ManagerAccess.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>

#include <quenta/Xcs270XmlNode.h>
#include <quenta/Xcs270XmlNodeIterator.h>

#include <win32/mbstring.h>
#include <win32/path.h>

#include <algorithm>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {
namespace soil {

std::string belowMediumFolder(const std::string& relative, unsigned int medium) {
    const std::string path = rz::normaliseSeparators(relative);
    const std::string folder = garnox::mediumFolderName(medium) + "/";
    if (path.size() > folder.size() && rz::mbEqualsNoCase(path.substr(0, folder.size()), folder)) {
        return path.substr(folder.size());
    }
    return path;
}

bool liesInTestFolder(const std::string& belowMedium) {
    return rz::mbEqualsNoCase(rz::parentPath(rz::normaliseSeparators(belowMedium)), "BORING/TEST");
}

bool isListFileName(const std::string& name) {
    return rz::mbEqualsNoCase(name, "STLIST.XML") || rz::mbEqualsNoCase(name, "STLIST.PDF");
}

std::string folderNameOf(const Xcs270XmlNode& record) {
    if (record.isNull()) return std::string();
    Xcs270XmlNodeIterator walk(record, nullptr, Xcs270XmlNodeIterator::SHOW_ELEMENT);
    for (Xcs270XmlNode element = walk.nextNode(); !element.isNull(); element = walk.nextNode()) {
        if (!rz::mbEqualsNoCase(element.getValue(), "フォルダ名")) continue;
        const Xcs270XmlNode first = element.getFirstChild();
        if (!first.isNull()) return first.getValue();
    }
    return std::string();
}

std::string relativeToMedium(const std::string& path, unsigned int medium) {
    return belowMediumFolder(FileRegistCommonFunction::removeImagePath(path), medium);
}

std::string workAreaPath(const std::string& belowMedium, unsigned int medium, bool* listed) {
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    const std::string wouldBe = rz::upperPath(rz::join(workArea.getWorkDiskPath(medium), belowMedium));
    const std::string found = workArea.getObjectPath(wouldBe, 0);
    if (listed != nullptr) *listed = !found.empty();
    return found.empty() ? wouldBe : found;
}

std::vector<WorkAreaManager::WorkAreaObject*> filesIn(const std::string& belowMedium, unsigned int medium) {
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    std::vector<WorkAreaManager::WorkAreaObject*> files;
    workArea.getListInFolder(&files, rz::join(garnox::mediumFolderName(medium), belowMedium), medium);
    files.erase(std::remove_if(files.begin(), files.end(),
                               [](const WorkAreaManager::WorkAreaObject* object) { return object->kind == 0; }),
                files.end());
    return files;
}

}  // namespace soil
}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {
namespace soil {

std::string fileInWorkArea(const std::string& belowMedium, const std::string& name, unsigned int medium) {
    for (WorkAreaManager::WorkAreaObject* object : filesIn(belowMedium, medium)) {
        if (rz::mbEqualsNoCase(rz::fileName(object->path), name)) return object->path;
    }
    return workAreaPath(rz::join(belowMedium, name), medium);
}

}  // namespace soil
}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
