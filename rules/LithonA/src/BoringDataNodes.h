// What the rules of the boring data file read of its elements: an element's name, its text (the
// first child's, when that is a text node), and the character sets that tell plain numbers.
#pragma once

#include <quenta/Xcs270XmlNode.h>

#include <string>
#include <vector>

namespace mlit_doboku_sekkei_BORING_H15_07 {

const char* const kDepthCharacters = "1234567890.";
const char* const kDigits = "1234567890";
const char* const kSignedCharacters = "-1234567890.";

inline bool isElement(const Xcs270XmlNode& node) {
    return !node.isNull() && node.getNodeType() == Xcs270XmlNode::ELEMENT_NODE;
}
// The name of an element; empty for the null node.
inline std::string nameOf(const Xcs270XmlNode& node) { return node.isNull() ? std::string() : node.getValue(); }
// The text of a leaf element; empty when its first child is no text node.
inline std::string textOf(const Xcs270XmlNode& node) {
    if (node.isNull()) return std::string();
    const Xcs270XmlNode child = node.getFirstChild();
    return !child.isNull() && child.getNodeType() == Xcs270XmlNode::TEXT_NODE ? child.getValue() : std::string();
}

// The first element of that name below the node, in document order, as garnox::firstDescendantNamed
// finds it; the null node when there is none. The walk keeps the siblings to go on with instead of
// asking the document for parents, and does not enter leaves: the rules ask it per element.
inline Xcs270XmlNode firstBelow(const Xcs270XmlNode& node, const std::string& name) {
    if (node.isNull()) return Xcs270XmlNode();
    std::vector<Xcs270XmlNode> resume;
    Xcs270XmlNode current = node.getFirstChild();
    for (;;) {
        while (current.isNull()) {
            if (resume.empty()) return Xcs270XmlNode();
            current = resume.back();
            resume.pop_back();
        }
        if (current.getNodeType() == Xcs270XmlNode::ELEMENT_NODE) {
            if (current.getValue() == name) return current;
            const Xcs270XmlNode child = current.getFirstChild();
            const bool onlyText = !child.isNull() && child.getNodeType() == Xcs270XmlNode::TEXT_NODE &&
                                  child.getNextSibling().isNull();
            if (!child.isNull() && !onlyText) {
                resume.push_back(current.getNextSibling());
                current = child;
                continue;
            }
        }
        current = current.getNextSibling();
    }
}

}  // namespace mlit_doboku_sekkei_BORING_H15_07
