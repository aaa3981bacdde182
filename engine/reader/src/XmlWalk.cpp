#include "XmlWalk.h"

namespace moldo {
namespace reader {

namespace {

// Visits the elements below `node` in document order until `visit` answers false.
template <class Visit>
void walkElements(const Xcs270XmlNode& node, Visit visit) {
    Xcs270XmlNode at = node.getFirstChild();
    while (!at.isNull()) {
        if (at.getNodeType() == Xcs270XmlNode::ELEMENT_NODE) {
            if (!visit(at)) return;
            const Xcs270XmlNode child = at.getFirstChild();
            if (!child.isNull()) {
                at = child;
                continue;
            }
        }
        // the next node after `at` in document order that stays below `node`
        while (!at.isNull() && at != node && at.getNextSibling().isNull()) at = at.getParentNode();
        if (at.isNull() || at == node) return;
        at = at.getNextSibling();
    }
}

}  // namespace

std::vector<Xcs270XmlNode> descendantsNamed(const Xcs270XmlNode& node, const std::string& name) {
    std::vector<Xcs270XmlNode> found;
    walkElements(node, [&](const Xcs270XmlNode& element) {
        if (element.getValue() == name) found.push_back(element);
        return true;
    });
    return found;
}

Xcs270XmlNode firstDescendantNamed(const Xcs270XmlNode& node, const std::string& name) {
    Xcs270XmlNode found;
    walkElements(node, [&](const Xcs270XmlNode& element) {
        if (element.getValue() != name) return true;
        found = element;
        return false;
    });
    return found;
}

Xcs270XmlNode lastDescendantNamed(const Xcs270XmlNode& node, const std::string& name) {
    Xcs270XmlNode found;
    walkElements(node, [&](const Xcs270XmlNode& element) {
        if (element.getValue() == name) found = element;
        return true;
    });
    return found;
}

}  // namespace reader
}  // namespace moldo
