#include <quenta/Xcs270XmlDocument.h>

#include "QuentaPlatform.h"

#include <win32/text.h>

using namespace quenta;

namespace {

bool isSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

// The value of one pseudo-attribute ("href") of an xml-stylesheet instruction's data.
std::u16string pseudoAttribute(const std::u16string& data, const std::u16string& name) {
    size_t pos = 0;
    while (pos < data.size()) {
        while (pos < data.size() && isSpace(data[pos])) ++pos;
        size_t nameStart = pos;
        while (pos < data.size() && data[pos] != u'=' && !isSpace(data[pos])) ++pos;
        std::u16string key = data.substr(nameStart, pos - nameStart);
        while (pos < data.size() && isSpace(data[pos])) ++pos;
        if (pos >= data.size() || data[pos] != u'=') return std::u16string();
        ++pos;
        while (pos < data.size() && isSpace(data[pos])) ++pos;
        if (pos >= data.size() || (data[pos] != u'"' && data[pos] != u'\'')) return std::u16string();
        char16_t quote = data[pos++];
        size_t end = data.find(quote, pos);
        if (end == std::u16string::npos) return std::u16string();
        if (key == name) return data.substr(pos, end - pos);
        pos = end + 1;
    }
    return std::u16string();
}

}  // namespace

Xcs270XmlDocument::Xcs270XmlDocument(X::DOMDocument* document) : Xcs270XmlNode(document) {}

Xcs270XmlDocument::~Xcs270XmlDocument() = default;

X::DOMDocument* Xcs270XmlDocument::domDocument() const { return static_cast<X::DOMDocument*>(node_); }

Xcs270XmlNode Xcs270XmlDocument::getDocumentElement() const {
    return Xcs270XmlNode(node_ ? domDocument()->getDocumentElement() : nullptr);
}

Xcs270XmlNode Xcs270XmlDocument::createElement(const std::string& name) const {
    if (node_ == nullptr) throwNullNode("createElement");
    return Xcs270XmlNode(domCall([&] { return domDocument()->createElement(toXml(name).c_str()); }));
}

Xcs270XmlNode Xcs270XmlDocument::createTextNode(const std::string& text) const {
    if (node_ == nullptr) throwNullNode("createTextNode");
    return Xcs270XmlNode(domCall([&] { return domDocument()->createTextNode(toXml(text).c_str()); }));
}

Xcs270XmlNode Xcs270XmlDocument::importNode(const Xcs270XmlNode& node, bool deep) const {
    if (node_ == nullptr || node.isNull()) throwNullNode("importNode");
    return Xcs270XmlNode(domCall([&] { return domDocument()->importNode(node.domNode(), deep); }));
}

std::string Xcs270XmlDocument::getEncodeName() const {
    return node_ ? fromXml(domDocument()->getXmlEncoding()) : std::string();
}

std::string Xcs270XmlDocument::getSchemaName() const {
    if (node_ == nullptr) return std::string();
    X::DOMDocumentType* type = domDocument()->getDoctype();
    return type ? fromXml(type->getSystemId()) : std::string();
}

std::string Xcs270XmlDocument::getStylesheetName() const {
    if (node_ == nullptr) return std::string();
    for (X::DOMNode* child = node_->getFirstChild(); child; child = child->getNextSibling()) {
        if (child->getNodeType() != X::DOMNode::PROCESSING_INSTRUCTION_NODE) continue;
        auto* pi = static_cast<X::DOMProcessingInstruction*>(child);
        if (std::u16string(pi->getTarget()) != u"xml-stylesheet") continue;
        return rz::fromUtf16(pseudoAttribute(pi->getData() ? pi->getData() : u"", u"href"));
    }
    return std::string();
}
