#include <skizzob/ImageViewCreater.h>

#include <garnox/IRoroz.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/TreeNode.h>

namespace mlit_doboku_sekkei_drawing_H16_06 {

namespace {

const unsigned int kSubFolder = 3004;

}  // namespace

ImageViewCreater::ImageViewCreater(IRule* rule) : DrawingViewCreater(rule, 117, "図面フォルダ") {}

ImageViewCreater::~ImageViewCreater() = default;

bool ImageViewCreater::isRegistUserFolder(TreeNode*) { return true; }

bool ImageViewCreater::getUserFolerParentPath(TreeNode* node, std::string& path) {
    if (node == nullptr) return false;
    for (TreeNode* ancestor = node->getParentNode(); ancestor != nullptr; ancestor = ancestor->getParentNode()) {
        IRoroz* object = ancestor->getReference();
        if (object == nullptr) return false;
        if (object->getType().rorozID == 0) return true;
        std::string part = object->getName();
        if (object->hasRole(ROLE_REGURATIONFOLDER) && object->getType().rorozID != kSubFolder &&
            !getRegulationName(object->getName(), part)) {
            return false;
        }
        path = getJoinPathName(part, path, PATH_PARENT);
    }
    return false;
}

std::string ImageViewCreater::subFolderRecordName(const std::string& folderName) {
    return getReplaceString_FromSlashToUnderbar(folderName);
}

}  // namespace mlit_doboku_sekkei_drawing_H16_06
