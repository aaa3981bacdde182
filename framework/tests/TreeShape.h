// A delivery tree as one line of text, "id(name,rorozID)[children]" in pre-order ("-" for no
// tree), so tests, fuzz targets and the kill test compare trees by their text.
#pragma once

#include <garnox/IRoroz.h>
#include <garnox/TreeNode.h>

#include <string>

namespace garnox_test {

inline std::string treeShape(TreeNode* node) {
    if (node == nullptr) {
        return "-";
    }
    IRoroz* object = node->getReference();
    std::string out = object == nullptr ? std::string("?")
                                        : std::to_string(object->getID()) + "(" + object->getName() + "," +
                                              std::to_string(object->getType().rorozID) + ")";
    if (TreeNode* child = node->getFirstChild()) {
        out += "[";
        for (; child != nullptr; child = child->getNextSibling()) {
            out += treeShape(child);
            if (child->getNextSibling() != nullptr) {
                out += ",";
            }
        }
        out += "]";
    }
    return out;
}

}  // namespace garnox_test
