#include <garnox/Filter.h>
#include <garnox/NodeIterator.h>

#include "TreeLinks.h"
#include <garnox/TreeNode.h>

NodeIterator::NodeIterator() : NodeIterator(nullptr, false, nullptr) {}

NodeIterator::NodeIterator(TreeNode* root, bool deep, Filter* filter)
    : m_root(root), m_current(nullptr), m_deep(deep), m_filter(filter) {}

NodeIterator::~NodeIterator() = default;

void NodeIterator::setFilter(Filter* filter) {
    m_filter = filter;
}

bool NodeIterator::isDone() const {
    return m_current == nullptr;
}

TreeNode* NodeIterator::getFirst() const {
    return m_root;
}

TreeNode* NodeIterator::getCurrentNode() const {
    return m_current;
}

bool NodeIterator::acceptNode(TreeNode* node) const {
    return m_filter == nullptr || m_filter->isMatch(*node);
}

TreeNode* NodeIterator::getNext(const TreeNode* node, bool deep) const {
    return treeWalkNext(m_root, node, deep);
}

TreeNode* NodeIterator::getNext() {
    if (m_root == nullptr) {
        return nullptr;
    }
    m_current = treeWalkNextAccepted(m_root, m_current, m_deep, [this](TreeNode* node) { return acceptNode(node); });
    return m_current;
}

TreeNode* NodeIterator::getPrevious(TreeNode* node) const {
    return treeWalkPrevious(m_root, node);
}

TreeNode* NodeIterator::getPrevious() {
    TreeNode* node = treeWalkPreviousAccepted(m_root, m_current, [this](TreeNode* n) { return acceptNode(n); });
    if (node != nullptr) {
        m_current = node;
    }
    return node;
}
