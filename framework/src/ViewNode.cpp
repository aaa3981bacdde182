#include <brume/ManagerAccess.h>

#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozNumbers.h>
#include <garnox/ViewNode.h>

#include "TreeLinks.h"

ViewNode::ViewNode()
    : m_firstChild(nullptr),
      m_nextSibling(nullptr),
      m_previousSibling(this),
      m_parent(nullptr),
      m_referenceID(0),
      m_flags(0),
      m_kind(KIND_NONE),
      m_nodeID(0),
      m_selfRorozID(0) {}

ViewNode::ViewNode(IRoroz* reference) : ViewNode() {
    if (reference != nullptr) {
        m_referenceID = reference->getID();
        m_name = reference->getName();
    }
}

ViewNode::ViewNode(IRoroz* reference, ViewNode* parent) : ViewNode(reference) {
    if (parent != nullptr) {
        parent->appendChild(this);
    }
}

ViewNode::~ViewNode() = default;

ViewNode* ViewNode::getParentNode() const {
    return m_parent;
}

ViewNode* ViewNode::getPreviousSibling() const {
    return isFirstChild() ? nullptr : m_previousSibling;
}

ViewNode* ViewNode::getNextSibling() const {
    return m_nextSibling;
}

ViewNode* ViewNode::getFirstChild() const {
    return m_firstChild;
}

ViewNode* ViewNode::getLastChild() const {
    return m_firstChild == nullptr ? nullptr : m_firstChild->m_previousSibling;
}

ViewNode::NodeKind ViewNode::getNodeKind() const {
    return m_kind;
}

unsigned int ViewNode::getNodeID() const {
    return m_nodeID;
}

const std::string& ViewNode::getName() const {
    return m_name;
}

unsigned int ViewNode::getReferenceID() const {
    return m_referenceID;
}

unsigned int ViewNode::getSelfRorozID() const {
    return m_selfRorozID;
}

void ViewNode::setSelfRorozID(unsigned int rorozID) {
    m_selfRorozID = rorozID;
}

void ViewNode::setNodeKind(NodeKind kind) {
    m_kind = kind;
}

void ViewNode::setNodeID(unsigned int id) {
    m_nodeID = id;
}

void ViewNode::setName(const std::string& name) {
    m_name = name;
}

IRoroz* ViewNode::getReference() const {
    try {
        return brume::activeManager<ObjectManager>(MANAGER_OBJECT).getIRoroz(m_referenceID);
    } catch (...) {
        return nullptr;
    }
}

void ViewNode::setFlag(uint16_t flag, bool on) {
    m_flags = static_cast<uint16_t>(on ? (m_flags | flag) : (m_flags & ~flag));
}

bool ViewNode::isNormal() const {
    return (m_flags & NORMAL) != 0;
}

void ViewNode::isNormal(bool flag) {
    setFlag(NORMAL, flag);
}

bool ViewNode::isParent() const {
    return (m_flags & PARENT) != 0;
}

void ViewNode::isParent(bool flag) {
    setFlag(PARENT, flag);
}

bool ViewNode::isFirstChild() const {
    return (m_flags & FIRSTCHILD) != 0;
}

void ViewNode::isFirstChild(bool flag) {
    setFlag(FIRSTCHILD, flag);
}

int ViewNode::operator==(const ViewNode& other) const {
    return m_firstChild == other.m_firstChild && m_nextSibling == other.m_nextSibling &&
           m_previousSibling == other.m_previousSibling && m_parent == other.m_parent &&
           m_referenceID == other.m_referenceID && m_kind == other.m_kind && m_name == other.m_name &&
           m_nodeID == other.m_nodeID && m_selfRorozID == other.m_selfRorozID;
}

ViewNode& ViewNode::appendChild(ViewNode* child) {
    return insertBefore(child, nullptr);
}

ViewNode& ViewNode::insertBefore(ViewNode* node, ViewNode* ref) {
    if (node == ref) {
        return *node;
    }
    if (node->m_parent != nullptr) {
        node->m_parent->removeChild(node);
    }
    TreeLinks<ViewNode>::insert(this, node, ref);
    return *node;
}

ViewNode& ViewNode::removeChild(ViewNode* child) {
    TreeLinks<ViewNode>::remove(this, child);
    return *child;
}
