#include <garnox/GarnoxException.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/TreeNode.h>

#include <atomic>
#include <memory>

namespace {
const char* const kAddFailed = "TreeNodeの追加に失敗しました。";
const char* const kRemoveFailed = "TreeNodeの削除に失敗しました。";
// Beyond this many the record of added nodes is dropped: an index rebuilds instead.
const size_t kMaxAddedRecord = 1u << 22;

std::atomic<uint64_t> g_lastSerial{0};

// The tree node's constructors are for the hierarchy manager only.
struct ManagedNode : TreeNode {
    explicit ManagedNode(IRoroz* object) : TreeNode(object) {}
};
}  // namespace

HierarchyManager::HierarchyManager(MANAGER_TYPE type)
    : RorozManager(type), m_root(nullptr), m_serial(++g_lastSerial), m_changes(0), m_addedFrom(0) {}

HierarchyManager::~HierarchyManager() {
    removeAll();
}

void HierarchyManager::reInitialize() {
    removeAll();
}

bool HierarchyManager::removeAll() {
    noteChanged();
    for (TreeNode* root : m_replacedRoots) {
        eraseNode(root);
    }
    m_replacedRoots.clear();
    if (m_root != nullptr) {
        TreeNode* root = m_root;
        m_root = nullptr;
        eraseNode(root);
    }
    return true;
}

NodeIterator HierarchyManager::getNodeIterator(TreeNode* node) {
    return NodeIterator(node, true, nullptr);
}

TreeNode* HierarchyManager::appendChild(IRoroz* object, TreeNode* parent) {
    if (object == nullptr) {
        throw GarnoxException(kAddFailed);
    }
    std::unique_ptr<TreeNode> node(new ManagedNode(object));
    if (parent != nullptr) {
        parent->appendChild(node.get());
    } else {
        if (m_root != nullptr) {
            m_replacedRoots.push_back(m_root);
        }
        m_root = node.get();
    }
    object->addRef(node.get());
    if (parent != nullptr) {
        noteAdded(node.get());
    } else {
        noteChanged();
    }
    return node.release();
}

TreeNode* HierarchyManager::appendChild(TreeNode* parent, TreeNode* child) {
    if (child == nullptr) {
        throw GarnoxException(kAddFailed);
    }
    noteChanged();
    if (parent != nullptr) {
        parent->appendChild(child);
        return child;
    }
    if (m_root != nullptr) {
        throw GarnoxException(kAddFailed);
    }
    if (child->getParentNode() != nullptr) {
        child->getParentNode()->removeChild(child);
    }
    m_root = child;
    return child;
}

TreeNode* HierarchyManager::insertBefore(IRoroz* object, TreeNode* ref) {
    if (object == nullptr || ref == nullptr || ref->getParentNode() == nullptr) {
        throw GarnoxException(kAddFailed);
    }
    std::unique_ptr<TreeNode> node(new ManagedNode(object));
    ref->getParentNode()->insertBefore(node.get(), ref);
    object->addRef(node.get());
    noteAdded(node.get());
    return node.release();
}

TreeNode* HierarchyManager::insertBefore(TreeNode* node, TreeNode* ref) {
    if (node == nullptr || ref == nullptr || ref->getParentNode() == nullptr) {
        throw GarnoxException(kAddFailed);
    }
    noteChanged();
    ref->getParentNode()->insertBefore(node, ref);
    return node;
}

bool HierarchyManager::remove(TreeNode* node) {
    if (node == nullptr) {
        return false;
    }
    if (node->getParentNode() == nullptr) {
        throw GarnoxException(kRemoveFailed);
    }
    noteChanged();
    eraseNode(node);
    return true;
}

void HierarchyManager::setRoot(TreeNode* node) {
    noteChanged();
    m_root = node;
}

TreeNode* HierarchyManager::getRoot() {
    return m_root;
}

void HierarchyManager::eraseNode(TreeNode* node) {
    if (node == nullptr) {
        return;
    }
    // depth-first by children only, so a folder of many files does not deepen the recursion
    while (node->getFirstChild() != nullptr) {
        eraseNode(node->getFirstChild());
    }
    if (node->getParentNode() != nullptr) {
        node->getParentNode()->removeChild(node);
    }
    if (IRoroz* object = node->getReference()) {
        try {
            object->removeRef(node);
        } catch (...) {
            // a role object without its core holds no references
        }
    }
    delete node;
}

uint64_t HierarchyManager::getChangeCount() const {
    return m_changes;
}

uint64_t HierarchyManager::getSerial() const {
    return m_serial;
}

bool HierarchyManager::getAddedSince(uint64_t count, std::vector<TreeNode*>& added) const {
    added.clear();
    if (count < m_addedFrom || count > m_changes) {
        return false;
    }
    added.assign(m_added.begin() + static_cast<std::ptrdiff_t>(count - m_addedFrom), m_added.end());
    return true;
}

void HierarchyManager::noteAdded(TreeNode* node) {
    if (m_added.size() >= kMaxAddedRecord) {
        noteChanged();
    }
    ++m_changes;
    m_added.push_back(node);
}

void HierarchyManager::noteChanged() {
    ++m_changes;
    m_added.clear();
    m_addedFrom = m_changes;
}
