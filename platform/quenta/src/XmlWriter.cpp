#include "XmlWriter.h"

#include "QuentaPlatform.h"
#include "XmlSource.h"

#include <win32/text.h>

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TransService.hpp>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace quenta {

namespace {

// Encodes UTF-16 into the file's encoding; false when a character cannot be written.
class Encoder {
public:
    virtual ~Encoder() = default;
    virtual bool encode(const char16_t* text, size_t length, std::string& out) = 0;
};

class Cp932Encoder : public Encoder {
public:
    bool encode(const char16_t* text, size_t length, std::string& out) override {
        std::string bytes;
        if (!rz::utf16ToCp932(std::u16string(text, length), bytes)) return false;
        out += bytes;
        return true;
    }
};

class Utf8Encoder : public Encoder {
public:
    bool encode(const char16_t* text, size_t length, std::string& out) override {
        std::string bytes;
        if (!rz::utf16ToUtf8(std::u16string(text, length), bytes)) return false;
        out += bytes;
        return true;
    }
};

class Utf16Encoder : public Encoder {
public:
    explicit Utf16Encoder(bool bigEndian) : bigEndian_(bigEndian) {}
    bool encode(const char16_t* text, size_t length, std::string& out) override {
        for (size_t i = 0; i < length; ++i) {
            char hi = static_cast<char>(text[i] >> 8), lo = static_cast<char>(text[i] & 0xFF);
            out += bigEndian_ ? hi : lo;
            out += bigEndian_ ? lo : hi;
        }
        return true;
    }

private:
    bool bigEndian_;
};

// Every other encoding goes through the parser's own transcoders.
class XercesEncoder : public Encoder {
public:
    explicit XercesEncoder(X::XMLTranscoder* transcoder) : transcoder_(transcoder) {}
    bool encode(const char16_t* text, size_t length, std::string& out) override {
        try {
            std::string bytes;
            XMLByte buffer[4096];
            while (length > 0) {
                XMLSize_t eaten = 0;
                XMLSize_t made = transcoder_->transcodeTo(text, length, buffer, sizeof(buffer), eaten,
                                                          X::XMLTranscoder::UnRep_Throw);
                if (eaten == 0 && made == 0) return false;
                bytes.append(reinterpret_cast<const char*>(buffer), made);
                text += eaten;
                length -= eaten;
            }
            out += bytes;
            return true;
        } catch (const X::XMLException&) {
            return false;
        }
    }

private:
    std::unique_ptr<X::XMLTranscoder> transcoder_;
};

std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::unique_ptr<Encoder> makeEncoder(const std::string& name, std::string& byteOrderMark) {
    std::string u = upper(name);
    if (isShiftJisName(name)) return std::make_unique<Cp932Encoder>();
    if (u == "UTF-8" || u == "UTF8") return std::make_unique<Utf8Encoder>();
    if (u == "UTF-16" || u == "UTF16" || u == "UCS-2" || u == "ISO-10646-UCS-2") {
        byteOrderMark = "\xFF\xFE";
        return std::make_unique<Utf16Encoder>(false);
    }
    if (u == "UTF-16LE") return std::make_unique<Utf16Encoder>(false);
    if (u == "UTF-16BE") return std::make_unique<Utf16Encoder>(true);
    X::XMLTransService::Codes result = X::XMLTransService::Ok;
    X::XMLTranscoder* transcoder =
        X::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(toXml(name).c_str(), result, 4096);
    if (transcoder == nullptr || result != X::XMLTransService::Ok) {
        delete transcoder;
        return nullptr;
    }
    return std::make_unique<XercesEncoder>(transcoder);
}

class Writer {
public:
    Writer(Encoder& encoder, const WriteOptions& options, std::string& out)
        : encoder_(encoder), options_(options), out_(out), newline_(options.crlf ? u"\r\n" : u"\n") {}

    bool ok() const { return ok_; }

    void document(const X::DOMDocument* document) {
        std::u16string version = document->getXmlVersion() ? document->getXmlVersion() : u"1.0";
        xml11_ = version == u"1.1";
        std::u16string decl = u"<?xml version=\"" + version;
        decl += u"\" encoding=\"" + toXml(options_.encoding) + u"\"";
        if (document->getXmlStandalone()) decl += u" standalone=\"yes\"";
        decl += u"?>";
        markup(decl);
        markup(u"\n");
        for (const X::DOMNode* child = document->getFirstChild(); child; child = child->getNextSibling()) {
            node(child);
            markup(u"\n");
        }
    }

private:
    // An element or entity reference whose children are being written.
    struct Open {
        const X::DOMNode* node;
        int depth;       // of the node itself
        int childDepth;  // of its children
        bool indent;
    };

    // Writes a subtree without recursion: a document may nest deeper than the stack allows.
    void node(const X::DOMNode* top) {
        std::vector<Open> open;
        const X::DOMNode* n = top;
        int depth = 0;
        for (;;) {
            if (const X::DOMNode* child = begin(n, depth, open)) {
                n = child;
                depth = open.back().childDepth;
                if (open.back().indent) indentLine(depth);
                continue;
            }
            // `n` is written whole: go on with its next sibling, closing what has no more.
            for (;;) {
                if (open.empty()) return;
                const Open& parent = open.back();
                if (const X::DOMNode* next = n->getNextSibling()) {
                    n = next;
                    depth = parent.childDepth;
                    if (parent.indent) indentLine(depth);
                    break;
                }
                n = parent.node;
                if (n->getNodeType() == X::DOMNode::ELEMENT_NODE) {
                    if (parent.indent) indentLine(parent.depth);
                    markup(u"</" + str(n->getNodeName()) + u">");
                }
                open.pop_back();
            }
        }
    }

    // Writes a node, or the start of one whose children follow: then answers its first child.
    const X::DOMNode* begin(const X::DOMNode* n, int depth, std::vector<Open>& open) {
        switch (n->getNodeType()) {
        case X::DOMNode::ELEMENT_NODE: return startTag(n, depth, open);
        case X::DOMNode::TEXT_NODE: text(n->getNodeValue()); break;
        case X::DOMNode::CDATA_SECTION_NODE: cdata(n->getNodeValue()); break;
        case X::DOMNode::COMMENT_NODE: markup(u"<!--" + str(n->getNodeValue()) + u"-->"); break;
        case X::DOMNode::PROCESSING_INSTRUCTION_NODE: {
            auto* pi = static_cast<const X::DOMProcessingInstruction*>(n);
            std::u16string data = str(pi->getData());
            markup(u"<?" + str(pi->getTarget()) + (data.empty() ? u"" : u" " + data) + u"?>");
            break;
        }
        case X::DOMNode::DOCUMENT_TYPE_NODE: doctype(static_cast<const X::DOMDocumentType*>(n)); break;
        case X::DOMNode::ENTITY_REFERENCE_NODE:
            // Its children stand in its place.
            if (const X::DOMNode* first = n->getFirstChild()) {
                open.push_back(Open{n, depth, depth, false});
                return first;
            }
            break;
        default: break;
        }
        return nullptr;
    }

    const X::DOMNode* startTag(const X::DOMNode* n, int depth, std::vector<Open>& open) {
        markup(u"<" + str(n->getNodeName()));
        if (const X::DOMNamedNodeMap* attributes = n->getAttributes()) {
            // Attributes of a loaded element keep their order in the file; others follow.
            const std::vector<std::u16string>* order = nullptr;
            if (options_.attributeOrder) {
                auto it = options_.attributeOrder->find(n);
                if (it != options_.attributeOrder->end()) order = &it->second;
            }
            if (order) {
                for (const std::u16string& attributeName : *order)
                    if (auto* attribute = static_cast<const X::DOMAttr*>(attributes->getNamedItem(attributeName.c_str())))
                        writeAttribute(attribute);
            }
            for (XMLSize_t i = 0; i < attributes->getLength(); ++i) {
                auto* attribute = static_cast<const X::DOMAttr*>(attributes->item(i));
                if (order && std::find(order->begin(), order->end(), str(attribute->getName())) != order->end()) continue;
                writeAttribute(attribute);
            }
        }
        const X::DOMNode* first = n->getFirstChild();
        if (first == nullptr) {
            markup(u"/>");
            return nullptr;
        }
        markup(u">");
        open.push_back(Open{n, depth, depth + 1, options_.indent && elementOnly(n)});
        return first;
    }

    void indentLine(int depth) { markup(u"\n" + std::u16string(2 * static_cast<size_t>(depth), u' ')); }

    void writeAttribute(const X::DOMAttr* attribute) {
        // Values the DTD supplies by default were not in the file.
        if (!attribute->getSpecified()) return;
        markup(u" " + str(attribute->getName()) + u"=\"");
        content(escapeAttribute(str(attribute->getValue())));
        markup(u"\"");
    }

    // Children that are only elements, comments and instructions: nothing that indentation
    // would change.
    static bool elementOnly(const X::DOMNode* n) {
        for (const X::DOMNode* child = n->getFirstChild(); child; child = child->getNextSibling()) {
            auto type = child->getNodeType();
            if (type != X::DOMNode::ELEMENT_NODE && type != X::DOMNode::COMMENT_NODE &&
                type != X::DOMNode::PROCESSING_INSTRUCTION_NODE)
                return false;
        }
        return true;
    }

    void doctype(const X::DOMDocumentType* type) {
        std::u16string s = u"<!DOCTYPE " + str(type->getName());
        std::u16string publicId = str(type->getPublicId()), systemId = str(type->getSystemId());
        if (!publicId.empty())
            s += u" PUBLIC \"" + publicId + u"\" " + quoted(systemId);
        else if (!systemId.empty())
            s += u" SYSTEM " + quoted(systemId);
        std::u16string subset = str(type->getInternalSubset());
        if (!subset.empty()) s += u" [" + subset + u"]";
        markup(s + u">");
    }

    // How a character can stand in the file: as it is, only as a character reference, or not
    // at all. XML 1.0 has no form for most C0 controls; XML 1.1 takes them, and the C1
    // controls, as references only, and reads NEL and LINE SEPARATOR written as they are as
    // line ends.
    enum class Form { Raw, Reference, None };

    Form formOf(const std::u16string& s, size_t i) const {
        char16_t c = s[i];
        if (c >= 0xD800 && c <= 0xDBFF) return i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF ? Form::Raw : Form::None;
        if (c >= 0xDC00 && c <= 0xDFFF) return i > 0 && s[i - 1] >= 0xD800 && s[i - 1] <= 0xDBFF ? Form::Raw : Form::None;
        if (c == 0 || c == 0xFFFE || c == 0xFFFF) return Form::None;
        if (c == u'\t' || c == u'\n' || c == u'\r') return Form::Raw;
        if (!xml11_) return c < 0x20 ? Form::None : Form::Raw;
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028) return Form::Reference;
        return Form::Raw;
    }

    // Appends the character at `i` of `s` as a reference where it must be one; false when it
    // cannot be written at all.
    bool control(const std::u16string& s, size_t i, std::u16string& out) {
        switch (formOf(s, i)) {
        case Form::Raw: return false;
        case Form::Reference: out += reference(s[i]); return true;
        case Form::None: ok_ = false; return true;
        }
        return false;
    }

    static std::u16string reference(char32_t code) {
        char buffer[16];
        std::snprintf(buffer, sizeof(buffer), "&#x%X;", static_cast<unsigned>(code));
        return std::u16string(buffer, buffer + std::char_traits<char>::length(buffer));
    }

    void text(const XMLCh* value) {
        std::u16string s = str(value), escaped;
        for (size_t i = 0; i < s.size(); ++i) {
            switch (s[i]) {
            case u'&': escaped += u"&amp;"; break;
            case u'<': escaped += u"&lt;"; break;
            case u'>': escaped += u"&gt;"; break;
            case u'\r': escaped += u"&#13;"; break;
            case u'\n': escaped += newline_; break;
            default:
                if (!control(s, i, escaped)) escaped += s[i];
                break;
            }
        }
        content(escaped);
    }

    std::u16string escapeAttribute(const std::u16string& value) {
        std::u16string escaped;
        for (size_t i = 0; i < value.size(); ++i) {
            switch (value[i]) {
            case u'&': escaped += u"&amp;"; break;
            case u'<': escaped += u"&lt;"; break;
            case u'"': escaped += u"&quot;"; break;
            case u'\t': escaped += u"&#9;"; break;
            case u'\n': escaped += u"&#10;"; break;
            case u'\r': escaped += u"&#13;"; break;
            default:
                if (!control(value, i, escaped)) escaped += value[i];
                break;
            }
        }
        return escaped;
    }

    void cdata(const XMLCh* value) {
        std::u16string data = str(value), s = u"<![CDATA[";
        for (size_t pos = 0;;) {
            size_t end = data.find(u"]]>", pos);
            if (end == std::u16string::npos) {
                s += data.substr(pos);
                break;
            }
            s += data.substr(pos, end + 2 - pos) + u"]]><![CDATA[";
            pos = end + 2;
        }
        markup(s + u"]]>");
    }

    static std::u16string quoted(const std::u16string& s) {
        return s.find(u'"') == std::u16string::npos ? u"\"" + s + u"\"" : u"'" + s + u"'";
    }

    static std::u16string str(const XMLCh* s) { return s ? std::u16string(s) : std::u16string(); }

    // Markup must be written as it stands (no reference can stand in names, comments, CDATA
    // sections or instructions); line breaks take the file's line ends.
    void markup(const std::u16string& s) {
        std::u16string t;
        for (size_t i = 0; i < s.size(); ++i) {
            if (formOf(s, i) != Form::Raw) ok_ = false;
            if (s[i] == u'\n')
                t += newline_;
            else
                t += s[i];
        }
        if (!encoder_.encode(t.data(), t.size(), out_)) ok_ = false;
    }

    // Escaped text: a character the encoding lacks becomes a character reference.
    void content(const std::u16string& s) {
        if (encoder_.encode(s.data(), s.size(), out_)) return;
        for (size_t i = 0; i < s.size();) {
            size_t length = (s[i] >= 0xD800 && s[i] <= 0xDBFF && i + 1 < s.size()) ? 2 : 1;
            if (!encoder_.encode(s.data() + i, length, out_)) {
                char32_t code = length == 2 ? 0x10000 + ((s[i] - 0xD800) << 10) + (s[i + 1] - 0xDC00) : s[i];
                std::u16string ascii = reference(code);
                if (!encoder_.encode(ascii.data(), ascii.size(), out_)) ok_ = false;
            }
            i += length;
        }
    }

    Encoder& encoder_;
    const WriteOptions& options_;
    std::string& out_;
    std::u16string newline_;
    bool xml11_ = false;
    bool ok_ = true;
};

}  // namespace

bool writeDocument(const X::DOMDocument* document, const WriteOptions& options, std::string& out) {
    out.clear();
    std::string byteOrderMark;
    std::unique_ptr<Encoder> encoder = makeEncoder(options.encoding, byteOrderMark);
    if (!encoder) return false;
    if (options.utf8Bom && upper(options.encoding) == "UTF-8") byteOrderMark = "\xEF\xBB\xBF";
    out = byteOrderMark;
    Writer writer(*encoder, options, out);
    writer.document(document);
    return writer.ok();
}

}  // namespace quenta
