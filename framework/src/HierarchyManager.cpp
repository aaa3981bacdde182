#include <garnox/GarnoxException.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/TreeNode.h>

#include <memory>

namespace {
const char* const kAddFailed = "TreeNodeの追加に失敗しました。";
const char* const kRemoveFailed = "TreeNodeの削除に失敗しました。";

// The tree node's constructors are for the hierarchy manager only.
struct ManagedNode : TreeNode {
    explicit ManagedNode(IRoroz* object) : TreeNode(object) {}
};
}  // namespace

HierarchyManager::HierarchyManager(MANAGER_TYPE type) : RorozManager(type), m_root(nullptr) {}

HierarchyManager::~HierarchyManager() {
    removeAll();
}

void HierarchyManager::reInitialize() {
    removeAll();
}

bool HierarchyManager::removeAll() {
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
    return node.release();
}

TreeNode* HierarchyManager::appendChild(TreeNode* parent, TreeNode* child) {
    if (child == nullptr) {
        throw GarnoxException(kAddFailed);
    }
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
    return node.release();
}

TreeNode* HierarchyManager::insertBefore(TreeNode* node, TreeNode* ref) {
    if (node == nullptr || ref == nullptr || ref->getParentNode() == nullptr) {
        throw GarnoxException(kAddFailed);
    }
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
    eraseNode(node);
    return true;
}

void HierarchyManager::setRoot(TreeNode* node) {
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
