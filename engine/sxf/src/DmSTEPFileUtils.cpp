#include <moldo/DmFileRegistCommonFunction.h>
#include <moldo/DmSTEPFileUtils.h>

#include <tholm/DmObjectManager.h>
#include <tholm/DmWorkAreaManager.h>

#include <garnox/RorozNumbers.h>

#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>

namespace {

DmWorkAreaManager& dmWorkArea() {
    return brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA);
}

}  // namespace

bool DmSTEPFileUtils::isRasterFile(const std::string& drawingPath, std::string& rasterPath) {
    const std::string name = getRasterFileNMFromFile(drawingPath);
    if (name.empty()) return false;
    rasterPath = name;
    return true;
}

std::vector<TreeNode*> DmSTEPFileUtils::searchRasterNode(const std::string& filePath, unsigned int rorozID,
                                                         TreeNode* root) {
    // The ordering-documents registration takes the image folder off a path in the same steps.
    const std::string folder = removeWorkFolder(dmWorkArea(), FileInfoGetter::getParentPath(filePath));
    return searchRasterNodeWith(folder, FileInfoGetter::getFileName(filePath), rorozID, root,
                                &DmFileRegistCommonFunction::removeImagePath);
}

bool DmSTEPFileUtils::setPathToRorozHasCadRef(std::vector<TreeNode*> nodes, const std::string& rasterPath) {
    if (nodes.empty()) return true;
    return setPathToRorozHasCadRefOf(dmWorkArea(), nodes, rasterPath);
}

void DmSTEPFileUtils::setRorozMediaInfoToRaster(IRoroz* object, unsigned int mediaNum) {
    setRorozMediaInfoToRasterOf(brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT), object, mediaNum);
}

void DmSTEPFileUtils::setRorozMediaInfoToRaster(std::vector<TreeNode*> nodes, unsigned int mediaNum) {
    if (nodes.empty()) return;
    setRorozMediaInfoToRasterOf(brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT), nodes, mediaNum);
}
