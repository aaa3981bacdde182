/*
 * Places a node in the view directly behind the management node among the children of its parent.
 */
#include <skizzoh/InspectViewCreater.h>

#include <garnox/ViewHierarchy.h>

namespace mlit_doboku_sekkei_drawing_vesk_H19_04 {

namespace {
const unsigned int kManagementNode = 3001;
}  // namespace

InspectViewCreater::InspectViewCreater(IRule* rule) : InspectViewCreaterImpl(rule) {}

InspectViewCreater::~InspectViewCreater() = default;

ViewNode* InspectViewCreater::setSelf_ViewHierarchy(ViewNode* parent, ViewNode* node) {
    if (parent == node) return parent;
    ViewNode* child = parent->getFirstChild();
    while (child != nullptr && child->getNodeID() != kManagementNode) child = child->getNextSibling();
    // Children 3000, 3001, 3005 and a new 4000 give 3000, 3001, 4000, 3005; with 3001 last or
    // absent there is nothing to insert before, so the node is appended.
    if (child != nullptr && child->getNextSibling() != nullptr) {
        m_pViewHierarchy->insertBefore(node, child->getNextSibling());
        return node;
    }
    m_pViewHierarchy->appendChild(parent, node);
    return node;
}

}  // namespace mlit_doboku_sekkei_drawing_vesk_H19_04
