#include <lithona/BoringViews.h>

#include <lithona/BoringKinds.h>

#include <garnox/IRoroz.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/TreeNode.h>

namespace mlit_doboku_sekkei_BORING_H15_07 {

bool isClosedFolder(unsigned int kind) {
    return kind == boring::kDataFolder || kind == boring::kLogFolder || kind == boring::kDraFolder;
}

ImageViewCreater::ImageViewCreater(IRule* rule) : ImageViewCreaterImpl(rule) {}

ImageViewCreater::~ImageViewCreater() = default;

bool ImageViewCreater::isRegistUserFolder(TreeNode* node) {
    for (TreeNode* parent = node == nullptr ? nullptr : node->getParentNode(); parent != nullptr;
         parent = parent->getParentNode()) {
        IRoroz* object = parent->getReference();
        if (object == nullptr) continue;
        const unsigned int kind = object->getType().rorozID;
        if (kind == 0) return true;
        if (object->hasRole(ROLE_REGURATIONFOLDER) && isClosedFolder(kind)) return false;
    }
    return false;
}

InspectViewCreater::InspectViewCreater(IRule* rule) : InspectViewCreaterImpl(rule) {}

InspectViewCreater::~InspectViewCreater() = default;

bool InspectViewCreater::checkTargetNode(TreeNode* node) {
    IRoroz* object = node == nullptr ? nullptr : node->getReference();
    if (object != nullptr && object->hasRole(ROLE_USERFILE)) return checkRegistUserFile(node);
    return true;
}

bool InspectViewCreater::checkRegistUserFile(TreeNode* node) {
    for (TreeNode* at = node; at != nullptr; at = at->getParentNode()) {
        IRoroz* object = at->getReference();
        if (object != nullptr && isClosedFolder(object->getType().rorozID)) return false;
    }
    return true;
}

}  // namespace mlit_doboku_sekkei_BORING_H15_07
