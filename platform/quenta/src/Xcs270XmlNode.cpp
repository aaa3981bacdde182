#include <quenta/Xcs270XmlNode.h>

#include "ElementWalk.h"
#include "QuentaPlatform.h"

#include <xercesc/dom/impl/DOMAttrImpl.hpp>
#include <xercesc/dom/impl/DOMAttrMapImpl.hpp>
#include <xercesc/dom/impl/DOMChildNode.hpp>
#include <xercesc/dom/impl/DOMDocumentImpl.hpp>
#include <xercesc/dom/impl/DOMElementImpl.hpp>
#include <xercesc/dom/impl/DOMTextImpl.hpp>

#include <string>
#include <unordered_map>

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

// A new attribute on an element that does not have it yet, given its value and placed as the
// DOM's parser places the attributes it reads (the DOM's own setAttribute goes through the same
// cross-casts as its append). False, with nothing changed, where the DOM's own path must run: an
// attribute of that name is there, or the element is read-only.
bool setNewAttribute(X::DOMElement* element, const XMLCh* name, const XMLCh* value) {
    auto* impl = static_cast<X::DOMElementImpl*>(element);
    if (impl->fNode.isReadOnly() || impl->fAttributes == nullptr || impl->fAttributes->getNamedItem(name) != nullptr)
        return false;
    X::DOMDocument* document = impl->fParent.fOwnerDocument;
    auto* attribute = static_cast<X::DOMAttrImpl*>(document->createAttribute(name));
    if (*value == 0) {
        attribute->setValueFast(value);
    } else {
        // the value's text as the attribute's one child, linked as the DOM's own append links a
        // first child, without its cross-casts from the attribute to its node parts
        X::DOMNode* text = document->createTextNode(value);
        auto* textImpl = static_cast<X::DOMTextImpl*>(static_cast<X::DOMText*>(text));
        textImpl->fNode.fOwnerNode = static_cast<X::DOMAttr*>(attribute);
        textImpl->fNode.isOwned(true);
        textImpl->fNode.isFirstChild(true);
        textImpl->fChild.previousSibling = text;
        attribute->fParent.fFirstChild = text;
        attribute->fParent.changed();
        attribute->fNode.isSpecified(true);
    }
    ownAttributes(element);
    if (impl->fAttributes->getLength() == 0) impl->fAttributes->reserve(4);
    impl->fAttributes->setNamedItemFast(attribute);
    return true;
}

// The parts of an element or text node that the tree links are kept in; null for the other
// kinds of node.
struct Links {
    X::DOMNodeImpl* node = nullptr;
    X::DOMChildNode* child = nullptr;
};

Links linksOf(X::DOMNode* node) {
    switch (node->getNodeType()) {
    case X::DOMNode::ELEMENT_NODE: {
        auto* element = static_cast<X::DOMElementImpl*>(static_cast<X::DOMElement*>(node));
        return Links{&element->fNode, &element->fChild};
    }
    case X::DOMNode::TEXT_NODE: {
        auto* text = static_cast<X::DOMTextImpl*>(static_cast<X::DOMText*>(node));
        return Links{&text->fNode, &text->fChild};
    }
    default:
        return Links{};
    }
}

}  // namespace

// The DOM's own appendChild checks and links through a dozen cross-casts, which a document of
// a hundred thousand objects pays some two million times. For the common case (an element or
// text made in the document and not yet placed, appended to an element that is not its
// descendant and whose children are elements and texts) the checks are made here from the
// nodes' own fields and the links are set as the DOM's parser sets them; every other case takes
// the DOM's path.
bool quenta::appendNewChild(X::DOMNode* parent, X::DOMNode* child) {
    if (parent->getNodeType() != X::DOMNode::ELEMENT_NODE) return false;
    auto* parentImpl = static_cast<X::DOMElementImpl*>(static_cast<X::DOMElement*>(parent));
    X::DOMDocument* document = parentImpl->fParent.fOwnerDocument;
    const Links links = linksOf(child);
    // not yet placed: its owner is its document
    if (links.node == nullptr || links.node->isOwned() || links.node->fOwnerNode != document) return false;
    if (parentImpl->fNode.isReadOnly()) return false;
    // the child must not be the parent or above it: walk up through elements to the top, unless
    // the child has no children (a text, or an element just made), which nothing lies below
    if (parent == child) return false;
    const bool childless = child->getNodeType() == X::DOMNode::TEXT_NODE ||
                           static_cast<X::DOMElementImpl*>(static_cast<X::DOMElement*>(child))->fParent.fFirstChild == nullptr;
    for (X::DOMNode* above = childless ? nullptr : parent; above != nullptr;) {
        if (above == child) return false;
        if (above->getNodeType() != X::DOMNode::ELEMENT_NODE) {
            if (above->getNodeType() != X::DOMNode::DOCUMENT_NODE) return false;
            break;
        }
        const X::DOMNodeImpl& node = static_cast<X::DOMElementImpl*>(static_cast<X::DOMElement*>(above))->fNode;
        above = node.isOwned() ? node.fOwnerNode : nullptr;
    }
    // ranges over the document would have to follow the insertion
    X::Ranges* ranges = static_cast<X::DOMDocumentImpl*>(document)->getRanges();
    if (ranges != nullptr && ranges->size() != 0) return false;
    X::DOMNode* first = parentImpl->fParent.fFirstChild;
    Links firstLinks, lastLinks;
    if (first != nullptr) {
        firstLinks = linksOf(first);
        if (firstLinks.child == nullptr) return false;
        lastLinks = linksOf(firstLinks.child->previousSibling);
        if (lastLinks.child == nullptr) return false;
    }
    // the first child's previous sibling is the last child
    links.node->fOwnerNode = parent;
    links.node->isOwned(true);
    if (first != nullptr) {
        X::DOMNode* last = firstLinks.child->previousSibling;
        lastLinks.child->nextSibling = child;
        links.child->previousSibling = last;
        firstLinks.child->previousSibling = child;
    } else {
        parentImpl->fParent.fFirstChild = child;
        links.node->isFirstChild(true);
        links.child->previousSibling = child;
    }
    // live node lists of the document see the change
    parentImpl->fParent.changed();
    return true;
}

Xcs270XmlNode::~Xcs270XmlNode() = default;

Xcs270XmlNode Xcs270XmlNode::getParentNode() const {
    if (node_ == nullptr) return Xcs270XmlNode();
    // an element's or a text's parent read from its own node part, as the DOM reads it after
    // a cross-cast to that part
    const Links links = linksOf(node_);
    if (links.node != nullptr) return Xcs270XmlNode(links.node->isOwned() ? links.node->fOwnerNode : nullptr);
    return Xcs270XmlNode(node_->getParentNode());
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
    if (appendNewChild(parent, child)) return Xcs270XmlNode(child);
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
    return element != nullptr && element->hasAttribute(nameXml(name).c_str());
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
    domCall([&] {
        const std::u16string name16 = toXml(name), value16 = toXml(value);
        if (!setNewAttribute(element, name16.c_str(), value16.c_str()))
            element->setAttribute(name16.c_str(), value16.c_str());
    });
}

std::string Xcs270XmlNode::getAttribute(const std::string& name) const {
    X::DOMElement* element = asElement(node_);
    if (element == nullptr) return std::string();
    return fromXml(element->getAttribute(nameXml(name).c_str()));
}

std::vector<std::pair<std::string, std::string>> Xcs270XmlNode::getAttributes() const {
    std::vector<std::pair<std::string, std::string>> found;
    X::DOMElement* element = asElement(node_);
    X::DOMNamedNodeMap* attributes = element == nullptr ? nullptr : element->getAttributes();
    if (attributes == nullptr) return found;
    const XMLSize_t count = attributes->getLength();
    found.reserve(count);
    for (XMLSize_t i = 0; i < count; ++i) {
        X::DOMNode* attribute = attributes->item(i);
        found.emplace_back(fromXml(attribute->getNodeName()), fromXml(attribute->getNodeValue()));
    }
    return found;
}

bool Xcs270XmlNode::isElementNamed(const std::u16string& name) const {
    return node_ != nullptr && node_->getNodeType() == X::DOMNode::ELEMENT_NODE &&
           X::XMLString::equals(node_->getNodeName(), name.c_str());
}

std::string Xcs270XmlNode::getValue() const {
    if (node_ == nullptr) return std::string();
    switch (node_->getNodeType()) {
    case X::DOMNode::ELEMENT_NODE: {
        const XMLCh* name = node_->getNodeName();
        return name == nullptr ? std::string() : nameFromXml(name);
    }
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

namespace {

// Whether the DOM's clone of `node` may be made by clonePlain: elements and texts only, no
// namespaces, every attribute given in the document as one text, no user data, no text the
// parser marked ignorable.
bool plainlyCloned(const X::DOMNode* node) {
    switch (node->getNodeType()) {
    case X::DOMNode::TEXT_NODE: {
        const auto* text = static_cast<const X::DOMTextImpl*>(static_cast<const X::DOMText*>(node));
        return !text->fNode.hasUserData() && !text->fNode.ignorableWhitespace();
    }
    case X::DOMNode::ELEMENT_NODE: {
        const auto* element = static_cast<const X::DOMElementImpl*>(static_cast<const X::DOMElement*>(node));
        if (element->fNode.hasUserData() || node->getLocalName() != nullptr) return false;
        if (const X::DOMNamedNodeMap* attributes = node->getAttributes()) {
            for (XMLSize_t i = 0; i < attributes->getLength(); ++i) {
                const auto* attribute = static_cast<const X::DOMAttrImpl*>(static_cast<X::DOMAttr*>(attributes->item(i)));
                const X::DOMNode* value = attribute->fParent.fFirstChild;
                if (!attribute->getSpecified() || attribute->fNode.hasUserData() || attribute->getLocalName() != nullptr ||
                    (value != nullptr && (value->getNodeType() != X::DOMNode::TEXT_NODE || value->getNextSibling() != nullptr)))
                    return false;
            }
        }
        for (const X::DOMNode* child = node->getFirstChild(); child != nullptr; child = child->getNextSibling())
            if (!plainlyCloned(child)) return false;
        return true;
    }
    default:
        return false;
    }
}

// A deep copy of a node that plainlyCloned accepts, made with the document's create calls and
// linked as appendNewChild links: the DOM's own clone appends each node through its cross-casts.
// Null where an element comes with attributes of its own (defaults of a DTD).
X::DOMNode* clonePlain(const X::DOMNode* node, X::DOMDocument* document) {
    if (node->getNodeType() == X::DOMNode::TEXT_NODE) return document->createTextNode(node->getNodeValue());
    X::DOMElement* copy = document->createElement(node->getNodeName());
    if (copy->getAttributes() != nullptr && copy->getAttributes()->getLength() != 0) return nullptr;
    if (const X::DOMNamedNodeMap* attributes = node->getAttributes()) {
        for (XMLSize_t i = 0; i < attributes->getLength(); ++i) {
            const auto* attribute = static_cast<const X::DOMAttr*>(attributes->item(i));
            if (!setNewAttribute(copy, attribute->getName(), attribute->getValue()))
                copy->setAttribute(attribute->getName(), attribute->getValue());
        }
    }
    for (const X::DOMNode* child = node->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
        X::DOMNode* made = clonePlain(child, document);
        if (made == nullptr) return nullptr;
        if (!appendNewChild(copy, made)) copy->appendChild(made);
    }
    return copy;
}

}  // namespace

Xcs270XmlNode Xcs270XmlNode::cloneNode(bool deep) const {
    X::DOMNode* node = checked(node_, "cloneNode");
    return Xcs270XmlNode(domCall([&] {
        if (deep && node->getNodeType() == X::DOMNode::ELEMENT_NODE && plainlyCloned(node)) {
            if (X::DOMNode* copy = clonePlain(node, node->getOwnerDocument())) return copy;
        }
        return node->cloneNode(deep);
    }));
}

Xcs270XmlNodeList Xcs270XmlNode::getElementsByTagName(const std::string& name) const {
    if (node_ == nullptr) return Xcs270XmlNodeList();
    const std::u16string wanted = toXml(name);
    std::lock_guard<std::mutex> lock(liveListMutex());
    if (node_->getNodeType() == X::DOMNode::DOCUMENT_NODE)
        return Xcs270XmlNodeList(static_cast<X::DOMDocument*>(node_)->getElementsByTagName(wanted.c_str()));
    if (X::DOMElement* element = asElement(node_))
        return Xcs270XmlNodeList(element->getElementsByTagName(wanted.c_str()));
    return Xcs270XmlNodeList();
}

Xcs270XmlNode Xcs270XmlNode::firstElementNamed(const std::string& name) const {
    if (node_ == nullptr) return Xcs270XmlNode();
    const X::DOMNode::NodeType type = node_->getNodeType();
    if (type != X::DOMNode::ELEMENT_NODE && type != X::DOMNode::DOCUMENT_NODE) return Xcs270XmlNode();
    const std::u16string& wanted = nameXml(name);
    X::DOMNode* found = nullptr;
    walkElementsBelow(node_, [&](X::DOMNode* element) {
        if (!X::XMLString::equals(element->getNodeName(), wanted.c_str())) return true;
        found = element;
        return false;
    });
    return Xcs270XmlNode(found);
}

std::vector<Xcs270XmlNode> Xcs270XmlNode::elementsNamed(const std::string& name) const {
    std::vector<Xcs270XmlNode> found;
    const std::u16string& wanted = nameXml(name);
    walkElementsBelow(node_, [&](X::DOMNode* element) {
        if (X::XMLString::equals(element->getNodeName(), wanted.c_str())) found.emplace_back(element);
        return true;
    });
    return found;
}

void Xcs270XmlNode::forEachElement(const std::function<bool(const Xcs270XmlNode&)>& visit) const {
    walkElementsBelow(node_, [&](X::DOMNode* element) { return visit(Xcs270XmlNode(element)); });
}
