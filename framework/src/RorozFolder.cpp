#include <garnox/RorozFolder.h>
#include <garnox/TreeNode.h>

#include <brume/StringUtil.h>

RorozFolder::RorozFolder(ROROZ_TYPE type, IRoroz* core) : IRorozCoreRole(type, core) {}

RorozFolder::RorozFolder(ROROZ_TYPE type) : IRorozCoreRole(type) {}

RorozFolder::RorozFolder(const RorozFolder& other) = default;

RorozFolder& RorozFolder::operator=(const RorozFolder& other) = default;

RorozFolder::~RorozFolder() = default;

std::string RorozFolder::getPath() {
    TreeNode* node = getTreeMainRef();
    if (node == nullptr) {
        return std::string();
    }
    TreeNode* parent = node->getParentNode();
    if (parent == nullptr) {
        return std::string();
    }
    std::string parentPath;
    IRoroz* parentObject = parent->getReference();
    if (parentObject != nullptr && parentObject->hasRole(ROLE_FOLDER)) {
        parentPath = static_cast<RorozFolder&>(parentObject->getRole(ROLE_FOLDER)).getPath();
    }
    return formatString("%s/%s", parentPath.c_str(), getName().c_str());
}
