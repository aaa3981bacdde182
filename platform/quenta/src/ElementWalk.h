// A walk over the elements below a DOM node in document order.
#pragma once

#include "QuentaPlatform.h"

#include <vector>

namespace quenta {

// Calls `visit` for every element strictly below `top`, in document order, until it answers
// false. It goes down by first children and along by siblings, keeping the way back itself:
// asking a node for its parent costs the DOM far more.
template <class Visit>
void walkElementsBelow(X::DOMNode* top, Visit visit) {
    if (top == nullptr) return;
    std::vector<X::DOMNode*> above;
    X::DOMNode* node = top->getFirstChild();
    while (node != nullptr) {
        if (node->getNodeType() == X::DOMNode::ELEMENT_NODE && !visit(node)) return;
        if (X::DOMNode* child = node->getFirstChild()) {
            above.push_back(node);
            node = child;
            continue;
        }
        while (node != nullptr && node->getNextSibling() == nullptr) {
            if (above.empty()) {
                node = nullptr;
            } else {
                node = above.back();
                above.pop_back();
            }
        }
        if (node != nullptr) node = node->getNextSibling();
    }
}

}  // namespace quenta
