#include "InspectedTreeParts.h"

#include <brume/ManagerAccess.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/TreeNode.h>
#include <garnox/ViewNode.h>

#include <win32/path.h>

namespace inspectedtree {

bool hasFileBelow(ViewNode* node) {
    if (node == nullptr) return false;
    for (ViewNode* child = node->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
        if (child->getNodeKind() & (ViewNode::KIND_FILE | ViewNode::KIND_RELATED)) return true;
        if (hasFileBelow(child)) return true;
    }
    return false;
}

void appendText(Xcs270XmlDocument& xml, Xcs270XmlNode& parent, const char* name, const std::string& text,
                bool alwaysText) {
    Xcs270XmlNode element = xml.createElement(name);
    if (!text.empty() || alwaysText) element.appendChild(xml.createTextNode(text));
    parent.appendChild(element);
}

bool pathBelow(const std::string& given, const std::string& givenFolder, std::string& rest) {
    // either separator; the trail byte 0x5C of a double-byte character is none
    const std::string path = rz::normaliseSeparators(given);
    const std::string folder = rz::normaliseSeparators(givenFolder);
    if (folder.empty() || path.size() <= folder.size()) return false;
    if (rz::upperPath(path.substr(0, folder.size())) != rz::upperPath(folder)) return false;
    size_t start = folder.size();
    if (folder.back() != '/') {
        if (path[start] != '/') return false;
        ++start;
    }
    if (start >= path.size()) return false;
    rest = given.substr(start);
    return true;
}

std::string topFolderName(IRoroz* object) {
    HierarchyManager& hierarchy = brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY);
    TreeNode* root = hierarchy.getRoot();
    TreeNode* node = object != nullptr ? object->getTreeMainRef() : nullptr;
    // the delivery's folders lie below the medium's root folder, which stands for the root here
    auto isTop = [root](TreeNode* parent) {
        IRoroz* reference = parent->getReference();
        return parent == root || (reference != nullptr && reference->hasRole(ROLE_ROOTFOLDER));
    };
    while (node != nullptr && node->getParentNode() != nullptr && !isTop(node->getParentNode())) node = node->getParentNode();
    if (node == nullptr || node->getParentNode() == nullptr) return std::string();
    IRoroz* top = node->getReference();
    return top != nullptr && top->hasRole(ROLE_FOLDER) ? top->getName() : std::string();
}

}  // namespace inspectedtree
