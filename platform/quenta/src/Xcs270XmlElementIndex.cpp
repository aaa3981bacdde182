#include <quenta/Xcs270XmlElementIndex.h>

#include "ElementWalk.h"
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
    walkElementsBelow(top, [&](X::DOMNode* element) {
        const XMLCh* name = element->getNodeName();
        std::vector<X::DOMNode*>*& list = byText[name];
        if (list == nullptr) list = &byName_[std::u16string(name)];
        list->push_back(element);
        return true;
    });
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
