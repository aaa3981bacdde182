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
    TreeNode* node = m_current;
    do {
        node = getNext(node, m_deep);
    } while (node != nullptr && !acceptNode(node));
    m_current = node;
    return node;
}

TreeNode* NodeIterator::getPrevious(TreeNode* node) const {
    return treeWalkPrevious(m_root, node);
}

TreeNode* NodeIterator::getPrevious() {
    if (m_root == nullptr || m_current == nullptr) {
        return nullptr;
    }
    TreeNode* node = m_current;
    do {
        node = getPrevious(node);
    } while (node != nullptr && !acceptNode(node));
    if (node != nullptr) {
        m_current = node;
    }
    return node;
}
