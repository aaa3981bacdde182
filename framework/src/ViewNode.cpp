#include <brume/ManagerAccess.h>

#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozNumbers.h>
#include <garnox/ViewNode.h>

#include "TreeLinks.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {
// Below this many children a walk is as quick as the index.
const uint32_t kIndexedFrom = 8;
}  // namespace

struct ViewNode::ChildIndex {
    // The children of each name, in no particular order; made at the first search by name, since
    // most parents of many children (a folder's files) are never searched so. The key is a copy:
    // the child whose name made the entry may leave or be renamed while others of the name stay.
    std::unordered_map<std::string, std::vector<ViewNode*>> byName;
    bool named = false;
    // No child has a greater node number (a bound: a child's leaving does not lower it).
    unsigned int nodeIDBound = 0;
};

ViewNode::ViewNode()
    : m_firstChild(nullptr),
      m_nextSibling(nullptr),
      m_previousSibling(this),
      m_parent(nullptr),
      m_referenceID(0),
      m_flags(0),
      m_kind(KIND_NONE),
      m_childCount(0),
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
    if (m_parent != nullptr && m_parent->m_childIndex) {
        m_parent->m_childIndex->nodeIDBound = std::max(m_parent->m_childIndex->nodeIDBound, id);
    }
}

void ViewNode::setName(const std::string& name) {
    ViewNode* parent = m_parent;
    if (parent != nullptr && parent->m_childIndex) parent->unindexChild(this);
    m_name = name;
    if (parent != nullptr && parent->m_childIndex) parent->indexChild(this);
}

void ViewNode::indexChild(ViewNode* child) {
    if (m_childIndex->named) m_childIndex->byName[child->m_name].push_back(child);
    m_childIndex->nodeIDBound = std::max(m_childIndex->nodeIDBound, child->m_nodeID);
}

void ViewNode::unindexChild(ViewNode* child) {
    if (!m_childIndex->named) return;
    const auto found = m_childIndex->byName.find(child->m_name);
    if (found == m_childIndex->byName.end()) return;
    std::vector<ViewNode*>& same = found->second;
    same.erase(std::remove(same.begin(), same.end(), child), same.end());
    if (same.empty()) m_childIndex->byName.erase(found);
}

ViewNode* ViewNode::getFirstChildNamed(const std::string& name, const std::set<NodeKind>* kinds) const {
    const auto fits = [&](const ViewNode* child) {
        return child->m_name == name && (kinds == nullptr || kinds->count(child->m_kind) != 0);
    };
    if (m_childIndex) {
        if (!m_childIndex->named) {
            m_childIndex->named = true;
            for (ViewNode* child = m_firstChild; child != nullptr; child = child->m_nextSibling) {
                m_childIndex->byName[child->m_name].push_back(child);
            }
        }
        const auto found = m_childIndex->byName.find(name);
        if (found == m_childIndex->byName.end()) return nullptr;
        ViewNode* only = nullptr;
        for (ViewNode* child : found->second) {
            if (!fits(child)) continue;
            // several of the name: the first in the children's order is the walk's
            if (only != nullptr) {
                only = nullptr;
                break;
            }
            only = child;
        }
        if (only != nullptr) return only;
        if (std::none_of(found->second.begin(), found->second.end(), fits)) return nullptr;
    }
    for (ViewNode* child = m_firstChild; child != nullptr; child = child->m_nextSibling) {
        if (fits(child)) return child;
    }
    return nullptr;
}

ViewNode* ViewNode::getFirstChildFromNodeID(unsigned int nodeID) const {
    if (m_childIndex && m_childIndex->nodeIDBound < nodeID) return nullptr;
    for (ViewNode* child = m_firstChild; child != nullptr; child = child->m_nextSibling) {
        if (child->getNodeID() >= nodeID) return child;
    }
    return nullptr;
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
    ++m_childCount;
    if (m_childIndex) {
        indexChild(node);
    } else if (m_childCount >= kIndexedFrom) {
        m_childIndex = std::make_unique<ChildIndex>();
        for (ViewNode* child = m_firstChild; child != nullptr; child = child->m_nextSibling) indexChild(child);
    }
    return *node;
}

ViewNode& ViewNode::removeChild(ViewNode* child) {
    TreeLinks<ViewNode>::remove(this, child);
    --m_childCount;
    if (m_childIndex) {
        unindexChild(child);
        if (m_childCount == 0) m_childIndex.reset();
    }
    return *child;
}
