// The handle of a document node: what Xcs270XmlDOMDocument::getDocument gives. It makes the
// document's new nodes and answers what the document's prolog declares.
#pragma once

#include <quenta/Xcs270XmlNode.h>

#include <string>

XERCES_CPP_NAMESPACE_BEGIN
class DOMDocument;
XERCES_CPP_NAMESPACE_END

class Xcs270XmlDocument : public Xcs270XmlNode {
public:
    Xcs270XmlDocument() = default;
    explicit Xcs270XmlDocument(XERCES_CPP_NAMESPACE::DOMDocument* document);
    Xcs270XmlDocument(const Xcs270XmlDocument&) = default;
    Xcs270XmlDocument& operator=(const Xcs270XmlDocument&) = default;
    ~Xcs270XmlDocument() override;

    // The root element; the null node for an empty document or a null handle.
    Xcs270XmlNode getDocumentElement() const;
    Xcs270XmlNode createElement(const std::string& name) const;
    // An empty text is allowed.
    Xcs270XmlNode createTextNode(const std::string& text) const;
    // A copy of a node of another document that belongs to this one (not yet inserted);
    // `deep` copies the subtree.
    Xcs270XmlNode importNode(const Xcs270XmlNode& node, bool deep) const;
    // The encoding named by the XML declaration of the loaded file; empty when it names none
    // (and for a document made in memory).
    std::string getEncodeName() const;
    // The system identifier of the document type declaration, as written; empty when none.
    std::string getSchemaName() const;
    // The href of the xml-stylesheet processing instruction; empty when there is none.
    std::string getStylesheetName() const;

    XERCES_CPP_NAMESPACE::DOMDocument* domDocument() const;
};
