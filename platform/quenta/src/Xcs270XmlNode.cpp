#include <quenta/Xcs270XmlNode.h>

#include "ElementWalk.h"
#include "QuentaPlatform.h"

using namespace quenta;

namespace {

X::DOMElement* asElement(X::DOMNode* node) {
    if (node == nullptr || node->getNodeType() != X::DOMNode::ELEMENT_NODE) return nullptr;
    return static_cast<X::DOMElement*>(node);
}

X::DOMNode* checked(X::DOMNode* node, const char* operation) {
    if (node == nullptr) throwNullNode(operation);
    return node;
}

// The DOM refuses a node as a child of its own descendant (it walks the parent's ancestors
// itself), but not as its own child.
void refuseCycle(X::DOMNode* parent, X::DOMNode* child) {
    if (parent == child)
        throw Xcs270XmlException(X::DOMException::HIERARCHY_REQUEST_ERR, "a node cannot become its own descendant");
}

}  // namespace

Xcs270XmlNode::~Xcs270XmlNode() = default;

Xcs270XmlNode Xcs270XmlNode::getParentNode() const {
    return Xcs270XmlNode(node_ ? node_->getParentNode() : nullptr);
}

Xcs270XmlDocument Xcs270XmlNode::getOwner() const {
    if (node_ == nullptr) return Xcs270XmlDocument();
    if (node_->getNodeType() == X::DOMNode::DOCUMENT_NODE)
        return Xcs270XmlDocument(static_cast<X::DOMDocument*>(node_));
    return Xcs270XmlDocument(node_->getOwnerDocument());
}

Xcs270XmlNode Xcs270XmlNode::getNextSibling() const {
    return Xcs270XmlNode(node_ ? node_->getNextSibling() : nullptr);
}

Xcs270XmlNode Xcs270XmlNode::getPreviousSibling() const {
    return Xcs270XmlNode(node_ ? node_->getPreviousSibling() : nullptr);
}

Xcs270XmlNode Xcs270XmlNode::getFirstChild() const {
    return Xcs270XmlNode(node_ ? node_->getFirstChild() : nullptr);
}

Xcs270XmlNode Xcs270XmlNode::getLastChild() const {
    return Xcs270XmlNode(node_ ? node_->getLastChild() : nullptr);
}

Xcs270XmlNodeList Xcs270XmlNode::getChildNodes() const {
    return Xcs270XmlNodeList(node_ ? node_->getChildNodes() : nullptr);
}

short Xcs270XmlNode::getNodeType() const {
    return node_ ? static_cast<short>(node_->getNodeType()) : 0;
}

Xcs270XmlNode Xcs270XmlNode::insertBefore(const Xcs270XmlNode& newChild, const Xcs270XmlNode& refChild) {
    X::DOMNode* parent = checked(node_, "insertBefore");
    X::DOMNode* child = checked(newChild.node_, "insertBefore");
    refuseCycle(parent, child);
    return Xcs270XmlNode(domCall([&] { return parent->insertBefore(child, refChild.node_); }));
}

Xcs270XmlNode Xcs270XmlNode::appendChild(const Xcs270XmlNode& newChild) {
    X::DOMNode* parent = checked(node_, "appendChild");
    X::DOMNode* child = checked(newChild.node_, "appendChild");
    refuseCycle(parent, child);
    return Xcs270XmlNode(domCall([&] { return parent->appendChild(child); }));
}

Xcs270XmlNode Xcs270XmlNode::removeChild(const Xcs270XmlNode& oldChild) {
    X::DOMNode* parent = checked(node_, "removeChild");
    X::DOMNode* child = checked(oldChild.node_, "removeChild");
    return Xcs270XmlNode(domCall([&] { return parent->removeChild(child); }));
}

bool Xcs270XmlNode::isNull() const { return node_ == nullptr; }

bool Xcs270XmlNode::hasAttribute(const std::string& name) const {
    X::DOMElement* element = asElement(node_);
    return element != nullptr && element->hasAttribute(toXml(name).c_str());
}

std::string Xcs270XmlNode::getTarget() const {
    if (node_ == nullptr || node_->getNodeType() != X::DOMNode::PROCESSING_INSTRUCTION_NODE) return std::string();
    return fromXml(static_cast<X::DOMProcessingInstruction*>(node_)->getTarget());
}

void Xcs270XmlNode::removeAttribute(const std::string& name) {
    X::DOMElement* element = asElement(checked(node_, "removeAttribute"));
    if (element == nullptr) return;
    domCall([&] { element->removeAttribute(toXml(name).c_str()); });
}

void Xcs270XmlNode::setAttribute(const std::string& name, const std::string& value) {
    X::DOMElement* element = asElement(checked(node_, "setAttribute"));
    if (element == nullptr) throw Xcs270XmlException(0, "setAttribute: the node is no element");
    domCall([&] { element->setAttribute(toXml(name).c_str(), toXml(value).c_str()); });
}

std::string Xcs270XmlNode::getAttribute(const std::string& name) const {
    X::DOMElement* element = asElement(node_);
    if (element == nullptr) return std::string();
    return fromXml(element->getAttribute(toXml(name).c_str()));
}

std::string Xcs270XmlNode::getValue() const {
    if (node_ == nullptr) return std::string();
    switch (node_->getNodeType()) {
    case X::DOMNode::ELEMENT_NODE:
    case X::DOMNode::DOCUMENT_TYPE_NODE:
        return fromXml(node_->getNodeName());
    default:
        return fromXml(node_->getNodeValue());
    }
}

void Xcs270XmlNode::setValue(const std::string& value) {
    X::DOMNode* node = checked(node_, "setValue");
    switch (node->getNodeType()) {
    case X::DOMNode::TEXT_NODE:
    case X::DOMNode::CDATA_SECTION_NODE:
    case X::DOMNode::COMMENT_NODE:
    case X::DOMNode::PROCESSING_INSTRUCTION_NODE:
        domCall([&] { node->setNodeValue(toXml(value).c_str()); });
        break;
    default:
        break;
    }
}

Xcs270XmlNode Xcs270XmlNode::cloneNode(bool deep) const {
    X::DOMNode* node = checked(node_, "cloneNode");
    return Xcs270XmlNode(domCall([&] { return node->cloneNode(deep); }));
}

Xcs270XmlNodeList Xcs270XmlNode::getElementsByTagName(const std::string& name) const {
    if (node_ == nullptr) return Xcs270XmlNodeList();
    if (node_->getNodeType() == X::DOMNode::DOCUMENT_NODE)
        return Xcs270XmlNodeList(static_cast<X::DOMDocument*>(node_)->getElementsByTagName(toXml(name).c_str()));
    if (X::DOMElement* element = asElement(node_))
        return Xcs270XmlNodeList(element->getElementsByTagName(toXml(name).c_str()));
    return Xcs270XmlNodeList();
}

Xcs270XmlNode Xcs270XmlNode::firstElementNamed(const std::string& name) const {
    if (node_ == nullptr) return Xcs270XmlNode();
    const X::DOMNode::NodeType type = node_->getNodeType();
    if (type != X::DOMNode::ELEMENT_NODE && type != X::DOMNode::DOCUMENT_NODE) return Xcs270XmlNode();
    const std::u16string wanted = toXml(name);
    X::DOMNode* found = nullptr;
    walkElementsBelow(node_, [&](X::DOMNode* element) {
        if (!X::XMLString::equals(element->getNodeName(), wanted.c_str())) return true;
        found = element;
        return false;
    });
    return Xcs270XmlNode(found);
}
