// A copyable handle on one node of a document: copying, assigning or destroying a handle leaves
// the document as it is. A default handle is the null node; navigation that finds nothing answers
// the null node. Every text in and out is a CP932 byte string. The nodes belong to their
// document and live as long as it does.
#pragma once

#include <xercesc/util/XercesDefs.hpp>

#include <functional>
#include <string>
#include <utility>
#include <vector>

XERCES_CPP_NAMESPACE_BEGIN
class DOMNode;
XERCES_CPP_NAMESPACE_END

class Xcs270XmlDocument;
class Xcs270XmlNodeList;

class Xcs270XmlNode {
public:
    // Node types as the DOM numbers them.
    enum : short {
        ELEMENT_NODE = 1,
        TEXT_NODE = 3,
        CDATA_SECTION_NODE = 4,
        PROCESSING_INSTRUCTION_NODE = 7,
        COMMENT_NODE = 8,
        DOCUMENT_NODE = 9,
        DOCUMENT_TYPE_NODE = 10,
    };

    Xcs270XmlNode() = default;
    explicit Xcs270XmlNode(XERCES_CPP_NAMESPACE::DOMNode* node) : node_(node) {}
    Xcs270XmlNode(const Xcs270XmlNode&) = default;
    Xcs270XmlNode& operator=(const Xcs270XmlNode&) = default;

    // The virtual operations keep this order: it is part of the library's interface.
    virtual ~Xcs270XmlNode();
    virtual Xcs270XmlNode getParentNode() const;
    // The document of the node (for the document node, the document itself).
    virtual Xcs270XmlDocument getOwner() const;
    virtual Xcs270XmlNode getNextSibling() const;
    virtual Xcs270XmlNode getPreviousSibling() const;
    virtual Xcs270XmlNode getFirstChild() const;
    virtual Xcs270XmlNode getLastChild() const;
    // The children as a live list.
    virtual Xcs270XmlNodeList getChildNodes() const;
    // 1 element, 3 text, 4 CDATA, 7 processing instruction, 8 comment, 9 document,
    // 10 document type; 0 for the null node.
    virtual short getNodeType() const;
    // Inserts `newChild` before `refChild`, or last when `refChild` is null; a node that has a
    // parent moves. Answers the inserted node.
    virtual Xcs270XmlNode insertBefore(const Xcs270XmlNode& newChild, const Xcs270XmlNode& refChild);
    virtual Xcs270XmlNode appendChild(const Xcs270XmlNode& newChild);
    // Unlinks the child and answers it; it stays in its document and may be inserted again.
    virtual Xcs270XmlNode removeChild(const Xcs270XmlNode& oldChild);
    virtual bool isNull() const;
    virtual bool hasAttribute(const std::string& name) const;
    // The target of a processing instruction; empty for other nodes.
    virtual std::string getTarget() const;
    virtual void removeAttribute(const std::string& name);
    // Sets or replaces the attribute of an element.
    virtual void setAttribute(const std::string& name, const std::string& value);
    // The attribute's value; empty when the attribute is absent or the node is no element.
    virtual std::string getAttribute(const std::string& name) const;
    // An element's attributes as (name, value) in the DOM's order; none for any other node.
    std::vector<std::pair<std::string, std::string>> getAttributes() const;
    // An element's (or document type's) name; the text of a text, CDATA or comment node; the
    // data of a processing instruction; empty for the document and the null node.
    virtual std::string getValue() const;
    // Sets the text of a text, CDATA or comment node or the data of a processing instruction.
    // As in the DOM, it changes nothing on an element or a document.
    virtual void setValue(const std::string& value);
    // A copy that belongs to the same document and has no parent; `deep` copies the subtree.
    virtual Xcs270XmlNode cloneNode(bool deep = true) const;
    // Every element of that name below the node, in document order, as a live list: later
    // insertions show at their place. Empty for nodes other than elements and documents.
    virtual Xcs270XmlNodeList getElementsByTagName(const std::string& name) const;

    // The first element of that name below the node in document order, or the null node; the
    // search ends there ("*" is no wildcard here).
    Xcs270XmlNode firstElementNamed(const std::string& name) const;
    // Every element of that name below the node in document order, gathered in one walk (a
    // copy: later changes to the document do not show).
    std::vector<Xcs270XmlNode> elementsNamed(const std::string& name) const;
    // Calls `visit` for every element below the node in document order until it answers false.
    void forEachElement(const std::function<bool(const Xcs270XmlNode&)>& visit) const;
    // Whether the node is an element named `name` (UTF-16), compared without converting the
    // element's name: for a search that compares one name with many elements.
    bool isElementNamed(const std::u16string& name) const;

    bool operator==(const Xcs270XmlNode& other) const { return node_ == other.node_; }
    bool operator!=(const Xcs270XmlNode& other) const { return node_ != other.node_; }

    // The DOM node under the handle (null for the null node), for the wrapper's own use.
    XERCES_CPP_NAMESPACE::DOMNode* domNode() const { return node_; }

protected:
    XERCES_CPP_NAMESPACE::DOMNode* node_ = nullptr;
};

#include <quenta/Xcs270XmlDocument.h>
#include <quenta/Xcs270XmlNodeList.h>
