// Sibling links and walks shared by the delivery tree (TreeNode) and the view trees (ViewNode).
// Children form a list whose first child's previous link points at the last child, so the last
// child is found without a walk; the first child carries its flag.
#pragma once

template <class Node>
struct TreeLinks {
    // Links `node` into `parent` before `ref`, or last when `ref` is null. The node must already
    // be detached from any earlier parent.
    static void insert(Node* parent, Node* node, Node* ref) {
        node->m_parent = parent;
        Node* first = parent->m_firstChild;
        if (first == nullptr) {
            parent->m_firstChild = node;
            node->isFirstChild(true);
            node->m_previousSibling = node;
            node->m_nextSibling = nullptr;
        } else if (ref != nullptr && ref == first) {
            ref->isFirstChild(false);
            node->m_nextSibling = ref;
            node->m_previousSibling = ref->m_previousSibling;
            ref->m_previousSibling = node;
            parent->m_firstChild = node;
            node->isFirstChild(true);
        } else if (ref != nullptr) {
            Node* before = ref->m_previousSibling;
            before->m_nextSibling = node;
            node->m_previousSibling = before;
            node->m_nextSibling = ref;
            ref->m_previousSibling = node;
        } else {
            Node* last = first->m_previousSibling;
            last->m_nextSibling = node;
            node->m_previousSibling = last;
            node->m_nextSibling = nullptr;
            first->m_previousSibling = node;
        }
    }

    static void remove(Node* parent, Node* child) {
        if (child == parent->m_firstChild) {
            child->isFirstChild(false);
            Node* next = child->m_nextSibling;
            if (next != nullptr) {
                next->isFirstChild(true);
                next->m_previousSibling = child->m_previousSibling;
            }
            parent->m_firstChild = next;
        } else {
            Node* before = child->m_previousSibling;
            before->m_nextSibling = child->m_nextSibling;
            if (child->m_nextSibling != nullptr) {
                child->m_nextSibling->m_previousSibling = before;
            } else {
                parent->m_firstChild->m_previousSibling = before;
            }
        }
        child->m_nextSibling = nullptr;
        child->m_previousSibling = nullptr;
        child->m_parent = nullptr;
    }
};

// The raw steps of a walk from `start`: deep (pre-order below start, never leaving it) or shallow
// (start and the siblings after it). From null the walk begins at start.
template <class Node>
Node* treeWalkNext(Node* start, const Node* node, bool deep) {
    if (node == nullptr) return start;
    if (deep && node->getFirstChild() != nullptr) return node->getFirstChild();
    if (node == start) return deep ? nullptr : node->getNextSibling();
    if (node->getNextSibling() != nullptr) return node->getNextSibling();
    if (!deep) return nullptr;
    for (const Node* up = node->getParentNode(); up != nullptr && up != start; up = up->getParentNode())
        if (up->getNextSibling() != nullptr) return up->getNextSibling();
    return nullptr;
}

// The node before `node` in pre-order; null at the start of the walk.
template <class Node>
Node* treeWalkPrevious(Node* start, Node* node) {
    if (node == nullptr || node == start) return nullptr;
    Node* previous = node->getPreviousSibling();
    if (previous == nullptr) return node->getParentNode();
    while (previous->getLastChild() != nullptr) previous = previous->getLastChild();
    return previous;
}

// The next node after `current` that `accept` takes; null at the end.
template <class Node, class Accept>
Node* treeWalkNextAccepted(Node* start, Node* current, bool deep, Accept accept) {
    if (start == nullptr) return nullptr;
    Node* node = current;
    do {
        node = treeWalkNext(start, node, deep);
    } while (node != nullptr && !accept(node));
    return node;
}

// The accepted node before `current`; null when there is none.
template <class Node, class Accept>
Node* treeWalkPreviousAccepted(Node* start, Node* current, Accept accept) {
    if (start == nullptr || current == nullptr) return nullptr;
    Node* node = current;
    do {
        node = treeWalkPrevious(start, node);
    } while (node != nullptr && !accept(node));
    return node;
}
