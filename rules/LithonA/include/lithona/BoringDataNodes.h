// What the rules of the boring data files of every version read of their elements: an element's
// name, its text (the first child's, when that is a text node), and the character sets that tell
// plain numbers.
#pragma once

#include <quenta/Xcs270XmlNode.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace mlit_doboku_sekkei_BORING_H15_07 {

const char* const kDepthCharacters = "1234567890.";
const char* const kDigits = "1234567890";
const char* const kSignedCharacters = "-1234567890.";

// The value is exactly one of the texts.
inline bool isOneOf(const std::string& value, std::initializer_list<const char*> accepted) {
    for (const char* text : accepted) {
        if (value == text) return true;
    }
    return false;
}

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

// Calls visit(element, name) for every element below the node, in document order, until it
// answers false. The walk keeps the siblings to go on with instead of asking the document for
// parents (the parser's parent costs a cast per step), and does not enter leaves: the rules ask it
// per element.
template <typename Visit>
void forEachBelow(const Xcs270XmlNode& node, Visit visit) {
    if (node.isNull()) return;
    std::vector<Xcs270XmlNode> resume;
    Xcs270XmlNode current = node.getFirstChild();
    for (;;) {
        while (current.isNull()) {
            if (resume.empty()) return;
            current = resume.back();
            resume.pop_back();
        }
        if (current.getNodeType() == Xcs270XmlNode::ELEMENT_NODE) {
            if (!visit(current, current.getValue())) return;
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

// The first element of each name below the node, in document order, as garnox::firstDescendantNamed
// finds it (the null node for a name that none has), found in one walk that ends when every name
// is found.
inline std::vector<Xcs270XmlNode> firstsBelow(const Xcs270XmlNode& node, std::initializer_list<const std::string*> names) {
    std::vector<Xcs270XmlNode> found(names.size());
    size_t missing = names.size();
    forEachBelow(node, [&](const Xcs270XmlNode& element, const std::string& name) {
        size_t i = 0;
        for (const std::string* wanted : names) {
            if (found[i].isNull() && name == *wanted) {
                found[i] = element;
                --missing;
            }
            ++i;
        }
        return missing > 0;
    });
    return found;
}

// The texts of every element of each name below the node, in document order, a list per name,
// gathered in one walk.
inline std::vector<std::vector<std::string>> textsBelow(const Xcs270XmlNode& node,
                                                        std::initializer_list<std::string_view> names) {
    std::vector<std::vector<std::string>> texts(names.size());
    forEachBelow(node, [&](const Xcs270XmlNode& element, const std::string& name) {
        size_t i = 0;
        for (const std::string_view wanted : names) {
            if (name == wanted) texts[i].push_back(textOf(element));
            ++i;
        }
        return true;
    });
    return texts;
}

// The first element of that name below the node; the null node when there is none.
inline Xcs270XmlNode firstBelow(const Xcs270XmlNode& node, const std::string& name) {
    return firstsBelow(node, {&name}).front();
}

}  // namespace mlit_doboku_sekkei_BORING_H15_07
