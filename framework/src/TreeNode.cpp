#include <garnox/TreeNode.h>

#include "TreeLinks.h"

TreeNode::TreeNode() : TreeNode(nullptr) {}

TreeNode::TreeNode(IRoroz* reference)
    : m_firstChild(nullptr),
      m_nextSibling(nullptr),
      m_previousSibling(nullptr),
      m_parent(nullptr),
      m_reference(reference),
      m_flags(0) {}

TreeNode::TreeNode(IRoroz* reference, TreeNode* parent) : TreeNode(reference) {
    if (parent != nullptr) {
        parent->appendChild(this);
    }
}

TreeNode::~TreeNode() = default;

TreeNode* TreeNode::getParentNode() const {
    return m_parent;
}

TreeNode* TreeNode::getPreviousSibling() const {
    return isFirstChild() ? nullptr : m_previousSibling;
}

TreeNode* TreeNode::getNextSibling() const {
    return m_nextSibling;
}

TreeNode* TreeNode::getFirstChild() const {
    return m_firstChild;
}

TreeNode* TreeNode::getLastChild() const {
    return lastChild();
}

TreeNode* TreeNode::lastChild() const {
    return m_firstChild == nullptr ? nullptr : m_firstChild->m_previousSibling;
}

IRoroz* TreeNode::getReference() const {
    return m_reference;
}

void TreeNode::setFlag(uint16_t flag, bool on) {
    m_flags = static_cast<uint16_t>(on ? (m_flags | flag) : (m_flags & ~flag));
}

bool TreeNode::isNormal() const {
    return (m_flags & NORMAL) != 0;
}

void TreeNode::isNormal(bool flag) {
    setFlag(NORMAL, flag);
}

bool TreeNode::isParent() const {
    return (m_flags & PARENT) != 0;
}

void TreeNode::isParent(bool flag) {
    setFlag(PARENT, flag);
}

bool TreeNode::isFirstChild() const {
    return (m_flags & FIRSTCHILD) != 0;
}

void TreeNode::isFirstChild(bool flag) {
    setFlag(FIRSTCHILD, flag);
}

int TreeNode::operator==(const TreeNode& other) const {
    return m_firstChild == other.m_firstChild && m_nextSibling == other.m_nextSibling &&
           m_previousSibling == other.m_previousSibling && m_parent == other.m_parent &&
           m_reference == other.m_reference;
}

TreeNode& TreeNode::appendChild(TreeNode* child) {
    return insertBefore(child, nullptr);
}

TreeNode& TreeNode::insertBefore(TreeNode* newChild, TreeNode* refChild) {
    if (newChild == refChild) {
        return *newChild;
    }
    if (newChild->m_parent != nullptr) {
        newChild->m_parent->removeChild(newChild);
    }
    TreeLinks<TreeNode>::insert(this, newChild, refChild);
    return *newChild;
}

TreeNode& TreeNode::removeChild(TreeNode* child) {
    TreeLinks<TreeNode>::remove(this, child);
    return *child;
}
