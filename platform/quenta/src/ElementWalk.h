// A walk over the elements below a DOM node in document order.
#pragma once

#include "QuentaPlatform.h"

#include <vector>

namespace quenta {

// Calls `visit` for every element strictly below `top`, in document order, until it answers
// false. It goes down by first children and along by siblings, keeping the way back itself:
// asking a node for its parent costs the DOM far more.
// The way back holds its first levels in place: most documents are shallow, and a walk of a small
// one then allocates nothing.
template <class Visit>
void walkElementsBelow(X::DOMNode* top, Visit visit) {
    if (top == nullptr) return;
    constexpr size_t kInPlace = 16;
    X::DOMNode* near[kInPlace];
    std::vector<X::DOMNode*> deeper;
    size_t depth = 0;
    X::DOMNode* node = top->getFirstChild();
    while (node != nullptr) {
        if (node->getNodeType() == X::DOMNode::ELEMENT_NODE && !visit(node)) return;
        if (X::DOMNode* child = node->getFirstChild()) {
            if (depth < kInPlace)
                near[depth] = node;
            else
                deeper.push_back(node);
            ++depth;
            node = child;
            continue;
        }
        while (node != nullptr && node->getNextSibling() == nullptr) {
            if (depth == 0) {
                node = nullptr;
            } else if (--depth < kInPlace) {
                node = near[depth];
            } else {
                node = deeper.back();
                deeper.pop_back();
            }
        }
        if (node != nullptr) node = node->getNextSibling();
    }
}

}  // namespace quenta
