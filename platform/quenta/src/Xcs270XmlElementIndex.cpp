#include <quenta/Xcs270XmlElementIndex.h>

#include "QuentaPlatform.h"

using namespace quenta;

Xcs270XmlElementIndex::Xcs270XmlElementIndex(const Xcs270XmlNode& top) : top_(top) { refresh(); }

void Xcs270XmlElementIndex::refresh() {
    byName_.clear();
    X::DOMNode* top = top_.domNode();
    if (top == nullptr) return;
    const X::DOMNode::NodeType type = top->getNodeType();
    if (type != X::DOMNode::ELEMENT_NODE && type != X::DOMNode::DOCUMENT_NODE) return;
    // The document keeps one copy of each name, so a name's text is looked up once per copy.
    std::unordered_map<const XMLCh*, std::vector<X::DOMNode*>*> byText;
    // Down by first children and along by siblings: asking a node for its parent costs the DOM
    // far more than keeping the way back here.
    std::vector<X::DOMNode*> above;
    X::DOMNode* node = top->getFirstChild();
    while (node != nullptr) {
        if (node->getNodeType() == X::DOMNode::ELEMENT_NODE) {
            const XMLCh* name = node->getNodeName();
            std::vector<X::DOMNode*>*& list = byText[name];
            if (list == nullptr) list = &byName_[std::u16string(name)];
            list->push_back(node);
        }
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

const std::vector<X::DOMNode*>* Xcs270XmlElementIndex::find(const std::string& name) const {
    const auto found = byName_.find(toXml(name));
    return found == byName_.end() ? nullptr : &found->second;
}

std::vector<Xcs270XmlNode> Xcs270XmlElementIndex::elementsNamed(const std::string& name) const {
    std::vector<Xcs270XmlNode> elements;
    if (const std::vector<X::DOMNode*>* list = find(name)) {
        elements.reserve(list->size());
        for (X::DOMNode* node : *list) elements.emplace_back(node);
    }
    return elements;
}

bool Xcs270XmlElementIndex::hasElementNamed(const std::string& name) const { return find(name) != nullptr; }
