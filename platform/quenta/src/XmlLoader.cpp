#include "XmlLoader.h"

#include "QuentaPlatform.h"
#include "XmlSource.h"

#include <win32/fileapi.h>
#include <win32/mbstring.h>
#include <win32/path.h>

#include <xercesc/dom/impl/DOMAttrMapImpl.hpp>
#include <xercesc/dom/impl/DOMDocumentImpl.hpp>
#include <xercesc/dom/impl/DOMDocumentTypeImpl.hpp>
#include <xercesc/dom/impl/DOMElementImpl.hpp>
#include <xercesc/dom/impl/DOMStringPool.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLAttr.hpp>
#include <xercesc/internal/ReaderMgr.hpp>
#include <xercesc/internal/XMLScanner.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLEntityResolver.hpp>
#include <xercesc/util/XMLResourceIdentifier.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/validators/DTD/DTDEntityDecl.hpp>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <vector>
#include <unistd.h>

namespace quenta {

namespace {

// Entity references that one document may expand; a "billion laughs" file needs far more.
constexpr XMLSize_t kEntityExpansionLimit = 100000;
// Text that a document may produce beyond sixteen times its own size (entities that each expand
// to a long text, referenced many times, stay under the expansion limit).
constexpr size_t kTextAllowance = 1u << 20;
constexpr size_t kTextFactor = 16;
// Memory that one parse may hold, its document included: a plain 5 MB file needs a small part
// of it. Declarations in the DTD expand (attribute defaults, parameter entities) before any
// handler can count their text; this bounds them.
constexpr size_t kMemoryAllowance = 128u << 20;
constexpr size_t kMemoryFactor = 96;

// One text between two tags, and the nesting of elements. A management file's texts are at most
// a few thousand characters and it nests a dozen levels; a work area's tree file nests as deep as
// its medium's folders. Beyond these a parse ends before the document's memory grows with them
// (a text grows its node by copies, each level of nesting costs the scanner kilobytes).
constexpr size_t kTextRunLimit = size_t{4} << 20;  // characters
constexpr size_t kDepthLimit = 1000;

// Ends a parse from inside a handler; the reason is already in the error list.
struct ParseStopped {};

// The scanner's count of entity expansions and its limit, which it checks at every reference,
// in attribute values as well as in content.
struct ScannerLimits : X::XMLScanner {
    static constexpr XMLSize_t X::XMLScanner::*limit = &ScannerLimits::fEntityExpansionLimit;
    static constexpr XMLSize_t X::XMLScanner::*count = &ScannerLimits::fEntityExpansionCount;
};

// Ends a parse whose memory went over its allowance.
struct MemoryExceeded {};

// The memory manager of every parser and of the documents it makes. It outlives them all and
// counts what the parse running on the calling thread holds.
class ParseMemory : public X::MemoryManager {
public:
    struct Budget {
        size_t limit;
        size_t used = 0;
    };

    // Counts this thread's allocations against `budget` while it lives.
    class Scope {
    public:
        explicit Scope(Budget& budget) : previous_(current_) { current_ = &budget; }
        ~Scope() { current_ = previous_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Budget* previous_;
    };

    static ParseMemory& instance() {
        static ParseMemory* memory = new ParseMemory;  // documents may outlive static objects
        return *memory;
    }

    X::MemoryManager* getExceptionMemoryManager() override { return X::XMLPlatformUtils::fgMemoryManager; }

    void* allocate(XMLSize_t size) override {
        if (Budget* budget = current_) {
            if (size > budget->limit - budget->used) throw MemoryExceeded();
            budget->used += size;
        }
        void* block = std::malloc(size + kHeader);
        if (block == nullptr) throw X::OutOfMemoryException();
        *static_cast<XMLSize_t*>(block) = size;
        return static_cast<char*>(block) + kHeader;
    }

    void deallocate(void* p) override {
        if (p == nullptr) return;
        void* block = static_cast<char*>(p) - kHeader;
        XMLSize_t size = *static_cast<XMLSize_t*>(block);
        if (Budget* budget = current_) budget->used -= size < budget->used ? size : budget->used;
        std::free(block);
    }

private:
    static constexpr size_t kHeader = alignof(std::max_align_t);
    // In the static TLS block even where the library is loaded by dlopen: LeakSanitizer (gcc 12)
    // misreads a dynamically allocated TLS block whose address happens to end in 0x010 and crashes.
    static thread_local Budget* current_ __attribute__((tls_model("initial-exec")));
};

thread_local ParseMemory::Budget* ParseMemory::current_ __attribute__((tls_model("initial-exec"))) = nullptr;

std::string baseName(const std::string& text) {
    size_t cut = text.find_last_of("/\\");
    return cut == std::string::npos ? text : text.substr(cut + 1);
}

std::string folderOf(const std::string& path) {
    size_t cut = path.rfind('/');
    return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

int toInt(XMLFileLoc value) { return value > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(value); }

class Collector : public X::ErrorHandler {
public:
    Collector(std::list<XMLERROR_TYPE>& errors, std::u16string documentId)
        : errors_(errors), documentId_(std::move(documentId)) {}

    void warning(const X::SAXParseException&) override {}
    void error(const X::SAXParseException& e) override { add(e); }
    void fatalError(const X::SAXParseException& e) override { add(e); }
    void resetErrors() override {}

    void add(int line, int column, const std::string& message) {
        errors_.push_back(XMLERROR_TYPE{line, column, message});
        ++count_;
    }
    void add(const XMLERROR_TYPE& error) { add(error.line, error.column, error.message); }
    int count() const { return count_; }

private:
    void add(const X::SAXParseException& e) {
        std::string message = fromXml(e.getMessage());
        // Faults inside the DTD name the DTD; their line and column are the DTD's.
        if (e.getSystemId() && documentId_ != e.getSystemId()) message = fromXml(e.getSystemId()) + ": " + message;
        add(toInt(e.getLineNumber()), toInt(e.getColumnNumber()), message);
    }

    std::list<XMLERROR_TYPE>& errors_;
    std::u16string documentId_;
    int count_ = 0;
};

// The document a parse makes. The DOM gives every element two maps of its own, of its
// attributes and of the defaults its DTD declares, both empty for an element that has neither:
// nearly a third of the memory of such an element. The elements that the DTD gives no
// attribute share one empty map instead: as their map of defaults, which the DOM only ever
// reads (to restore a default that is removed, to copy them into a clone), and as their map of
// attributes until they are given or lose one (PlainElement below).
class ParsedDocument : public X::DOMDocumentImpl {
public:
    explicit ParsedDocument(X::MemoryManager* memory)
        : X::DOMDocumentImpl(X::DOMImplementation::getImplementation(), memory) {}

    using X::DOMDocumentImpl::allocate;
    void* allocate(XMLSize_t amount) override {
        // the two maps are the only maps an element's constructor makes
        if (lending_ > 0 && amount == sizeof(X::DOMAttrMapImpl)) {
            --lending_;
            ++lent_;
            if (shared_ == nullptr) shared_ = X::DOMDocumentImpl::allocate(amount);
            return shared_;
        }
        return X::DOMDocumentImpl::allocate(amount);
    }

    // The shared empty map; null before the first element that shares it.
    const void* shared() const { return shared_; }

    // An element of the name, which the DTD gives no attribute, with the shared map as both.
    X::DOMElement* plainElement(const XMLCh* name);

private:
    void* shared_ = nullptr;
    int lending_ = 0;
    int lent_ = 0;
};

// An element that the parser made with the document's shared empty map: every call of the DOM
// that adds, takes or marks an attribute first gives it a map of its own. The DOM reads the
// shared map as any empty one.
class PlainElement : public X::DOMElementImpl {
public:
    PlainElement(X::DOMDocument* document, const XMLCh* name) : X::DOMElementImpl(document, name) {}

    void setAttribute(const XMLCh* name, const XMLCh* value) override {
        ownAttributes(this);
        X::DOMElementImpl::setAttribute(name, value);
    }
    X::DOMAttr* setAttributeNode(X::DOMAttr* attribute) override {
        ownAttributes(this);
        return X::DOMElementImpl::setAttributeNode(attribute);
    }
    void removeAttribute(const XMLCh* name) override {
        ownAttributes(this);
        X::DOMElementImpl::removeAttribute(name);
    }
    X::DOMAttr* removeAttributeNode(X::DOMAttr* attribute) override {
        ownAttributes(this);
        return X::DOMElementImpl::removeAttributeNode(attribute);
    }
    void setAttributeNS(const XMLCh* uri, const XMLCh* name, const XMLCh* value) override {
        ownAttributes(this);
        X::DOMElementImpl::setAttributeNS(uri, name, value);
    }
    void removeAttributeNS(const XMLCh* uri, const XMLCh* name) override {
        ownAttributes(this);
        X::DOMElementImpl::removeAttributeNS(uri, name);
    }
    X::DOMAttr* setAttributeNodeNS(X::DOMAttr* attribute) override {
        ownAttributes(this);
        return X::DOMElementImpl::setAttributeNodeNS(attribute);
    }
    void setIdAttribute(const XMLCh* name, bool isId) override {
        ownAttributes(this);
        X::DOMElementImpl::setIdAttribute(name, isId);
    }
    void setIdAttributeNS(const XMLCh* uri, const XMLCh* name, bool isId) override {
        ownAttributes(this);
        X::DOMElementImpl::setIdAttributeNS(uri, name, isId);
    }
    void setIdAttributeNode(const X::DOMAttr* attribute, bool isId) override {
        ownAttributes(this);
        X::DOMElementImpl::setIdAttributeNode(attribute, isId);
    }
    void setReadOnly(bool readOnly, bool deep) override {
        ownAttributes(this);
        X::DOMElementImpl::setReadOnly(readOnly, deep);
    }
    X::DOMNode* rename(const XMLCh* uri, const XMLCh* name) override {
        ownAttributes(this);
        return X::DOMElementImpl::rename(uri, name);
    }
    X::DOMAttr* setDefaultAttributeNode(X::DOMAttr* attribute) override {
        ownDefaults();
        return X::DOMElementImpl::setDefaultAttributeNode(attribute);
    }
    X::DOMAttr* setDefaultAttributeNodeNS(X::DOMAttr* attribute) override {
        ownDefaults();
        return X::DOMElementImpl::setDefaultAttributeNodeNS(attribute);
    }

private:
    void ownDefaults() {
        ownAttributes(this);
        auto* document = static_cast<ParsedDocument*>(fParent.fOwnerDocument);
        if (fDefaultAttributes == document->shared()) fDefaultAttributes = new (document) X::DOMAttrMapImpl(this);
    }
};
// a node the document recycles comes back as an element of either kind
static_assert(sizeof(PlainElement) == sizeof(X::DOMElementImpl), "a plain element is an element's size");

X::DOMElement* ParsedDocument::plainElement(const XMLCh* name) {
    getPooledString(name);  // the element's constructor then allocates its two maps only
    struct Lend {
        explicit Lend(ParsedDocument& d) : document(d) {
            document.lending_ = 2;
            document.lent_ = 0;
        }
        ~Lend() { document.lending_ = 0; }
        ParsedDocument& document;
    } lend(*this);
    auto* made = new (this, X::DOMMemoryManager::ELEMENT_OBJECT) PlainElement(this, name);
    lending_ = 0;
    if (lent_ != 0 && (made->fDefaultAttributes != shared_ || made->fAttributes != shared_)) {
        // not both maps took it: each that did gets one of its own, and whatever else took it keeps it
        if (made->fAttributes == shared_) made->fAttributes = new (this) X::DOMAttrMapImpl(made);
        if (made->fDefaultAttributes == shared_) made->fDefaultAttributes = new (this) X::DOMAttrMapImpl(made);
        shared_ = nullptr;
    }
    return made;
}

}  // namespace

void ownAttributes(X::DOMElement* element) {
    auto* impl = static_cast<X::DOMElementImpl*>(element);
    // only an element that shares the empty map holds one map as both
    if (impl->fAttributes != nullptr && impl->fAttributes == impl->fDefaultAttributes)
        impl->fAttributes = new (static_cast<X::DOMDocumentImpl*>(impl->fParent.fOwnerDocument)) X::DOMAttrMapImpl(impl);
}

namespace {

class GuardedParser : public X::XercesDOMParser {
public:
    GuardedParser(Collector& collector, size_t textLimit, AttributeOrder& order, std::string path)
        : X::XercesDOMParser(nullptr, &ParseMemory::instance()), collector_(collector), order_(order),
          path_(std::move(path)), textLimit_(textLimit) {}

    const std::u16string& doctypeSystemId() const { return doctypeSystemId_; }

    // As the parser starts a document, with a document of the kind above.
    void startDocument() override {
        fDocument = new (getMemoryManager()) ParsedDocument(getMemoryManager());
        fCurrentParent = fDocument;
        fCurrentNode = fDocument;
        fDocument->setErrorChecking(false);
        fDocument->setDocumentURI(getScanner()->getLocator()->getSystemId());
        fDocument->setInputEncoding(getScanner()->getReaderMgr()->getCurrentEncodingStr());
    }

    void doctypeDecl(const X::DTDElementDecl& root, const XMLCh* const publicId, const XMLCh* const systemId,
                     const bool hasIntSubset, const bool hasExtSubset) override {
        if (systemId) doctypeSystemId_ = systemId;
        X::XercesDOMParser::doctypeDecl(root, publicId, systemId, hasIntSubset, hasExtSubset);
    }

    // An attribute value is expanded whole before any handler sees it, so its text cannot be
    // counted as it grows. Every expansion adds at most the longest replacement text declared so
    // far (nested references are expansions of their own): the scanner's expansion limit is kept
    // low enough that what is left of the text limit covers every expansion still allowed.
    void entityDecl(const X::DTDEntityDecl& decl, const bool isPEDecl, const bool isIgnored) override {
        X::XercesDOMParser::entityDecl(decl, isPEDecl, isIgnored);
        if (isPEDecl || isIgnored || decl.isExternal() || decl.getValueLen() <= longestEntity_) return;
        longestEntity_ = decl.getValueLen();
        X::XMLScanner* scanner = getScanner();
        size_t left = text_ < textLimit_ ? textLimit_ - text_ : 0;
        XMLSize_t allowed = scanner->*ScannerLimits::count + left / longestEntity_;
        if (allowed < scanner->*ScannerLimits::limit) scanner->*ScannerLimits::limit = allowed;
    }

    void startElement(const X::XMLElementDecl& decl, const unsigned int urlId, const XMLCh* const prefix,
                      const X::RefVectorOf<X::XMLAttr>& attributes, const XMLSize_t count, const bool isEmpty,
                      const bool isRoot) override {
        // An empty element ends in the base class's start, through endElement.
        if (++depth_ > kDepthLimit)
            stop("the elements of the document are nested deeper than " + std::to_string(kDepthLimit) + ": " + path_);
        run_ = 0;
        for (XMLSize_t i = 0; i < count; ++i) addText(X::XMLString::stringLen(attributes.elementAt(i)->getValue()));
        // An element without attributes, given or declared, below another is made and linked
        // here, as for texts below; the rest take the parser's path.
        parents_.push_back(fCurrentParent);
        if (count == 0 && !decl.hasAttDefs() && !getScanner()->getDoNamespaces() &&
            fCurrentParent->getNodeType() == X::DOMNode::ELEMENT_NODE) {
            const XMLCh* name = decl.getFullName();
            // an element that the document type lists has defaults of its own
            const bool listed = fDocumentType != nullptr && fDocumentType->getElements()->getNamedItem(name) != nullptr;
            X::DOMElement* element =
                listed ? createElement(name) : static_cast<ParsedDocument*>(fDocument)->plainElement(name);
            if (!appendNewChild(fCurrentParent, element)) fCurrentParent->appendChild(element);
            fCurrentParent = element;
            fCurrentNode = element;
            fWithinElement = true;
            if (isEmpty) endElement(decl, urlId, isRoot, prefix);
            return;
        }
        X::XercesDOMParser::startElement(decl, urlId, prefix, attributes, count, isEmpty, isRoot);
        if (count < 2) return;
        // Empty or not, the element just made is the parser's current node here.
        X::DOMNode* element = getCurrentNode();
        const X::DOMNamedNodeMap* map = element->getAttributes();
        if (sameOrder(attributes, count, map)) return;
        std::vector<std::u16string> names;
        for (XMLSize_t i = 0; i < count; ++i)
            if (attributes.elementAt(i)->getSpecified()) names.push_back(attributes.elementAt(i)->getQName());
        order_[element] = std::move(names);
    }

    void endElement(const X::XMLElementDecl& decl, const unsigned int urlId, const bool isRoot,
                    const XMLCh* const prefix) override {
        --depth_;
        run_ = 0;
        // The element's parent is the node it was appended to: the parser's own way back asks
        // the element and casts its way to the answer, a good part of every end tag.
        if (!parents_.empty() && !getDoXInclude()) {
            fCurrentNode = fCurrentParent;
            fCurrentParent = parents_.back();
            parents_.pop_back();
            if (fCurrentParent == fDocument) fWithinElement = false;
            return;
        }
        X::XercesDOMParser::endElement(decl, urlId, isRoot, prefix);
    }

    void docCharacters(const XMLCh* const chars, const XMLSize_t length, const bool cdataSection) override {
        addRun(length);
        addText(length);
        // A new text node of an element is linked by its fields: the parser's own append casts
        // its way to them, a good part of a whole load. Texts that continue one, character
        // sections and the rest take the parser's path.
        if (fWithinElement && !cdataSection && fCurrentNode->getNodeType() != X::DOMNode::TEXT_NODE &&
            fCurrentParent->getNodeType() == X::DOMNode::ELEMENT_NODE) {
            X::DOMText* text = createFittedText(chars, length);
            if (!appendNewChild(fCurrentParent, text)) fCurrentParent->appendChild(text);
            fCurrentNode = text;
            return;
        }
        X::XercesDOMParser::docCharacters(chars, length, cdataSection);
    }

    void ignorableWhitespace(const XMLCh* const chars, const XMLSize_t length, const bool cdataSection) override {
        addRun(length);
        X::XercesDOMParser::ignorableWhitespace(chars, length, cdataSection);
    }

private:
    // Whether the attributes given in the file stand in the DOM in the same order.
    static bool sameOrder(const X::RefVectorOf<X::XMLAttr>& attributes, XMLSize_t count,
                          const X::DOMNamedNodeMap* map) {
        const XMLSize_t length = map ? map->getLength() : 0;
        XMLSize_t j = 0;
        for (XMLSize_t i = 0; i < count; ++i) {
            const X::XMLAttr* given = attributes.elementAt(i);
            if (!given->getSpecified()) continue;
            const X::DOMAttr* attribute = nullptr;
            while (j < length && !(attribute = static_cast<const X::DOMAttr*>(map->item(j++)))->getSpecified())
                attribute = nullptr;
            if (attribute == nullptr || !X::XMLString::equals(given->getQName(), attribute->getName())) return false;
        }
        while (j < length)
            if (static_cast<const X::DOMAttr*>(map->item(j++))->getSpecified()) return false;
        return true;
    }

    // A new text node takes a spare buffer of the document before it makes its own, which
    // leaves room for 15 more characters than the text has: a management file's texts are
    // short and never grow while it is read, so each gets one that just holds it. A text that
    // grows later is given a larger buffer then, as any other.
    X::DOMText* createFittedText(const XMLCh* chars, XMLSize_t length) {
        fDocument->releaseBuffer(new (fDocument) X::DOMBuffer(fDocument, length + 1));
        return createText(chars, length);
    }

    void addText(size_t length) {
        text_ += length;
        if (text_ > textLimit_) stop("the document expands to more text than is allowed");
    }

    // Text between two tags, comments and references included.
    void addRun(size_t length) {
        run_ += length;
        if (run_ > kTextRunLimit)
            stop("a text of the document is longer than " + std::to_string(kTextRunLimit) + " characters: " + path_);
    }

    [[noreturn]] void stop(const std::string& message) {
        const X::Locator* where = getScanner()->getLocator();
        collector_.add(where ? toInt(where->getLineNumber()) : 0, where ? toInt(where->getColumnNumber()) : 0, message);
        throw ParseStopped();
    }

    Collector& collector_;
    AttributeOrder& order_;
    std::u16string doctypeSystemId_;
    std::string path_;
    size_t textLimit_;
    size_t text_ = 0;
    size_t run_ = 0;
    size_t depth_ = 0;
    std::vector<X::DOMNode*> parents_;  // of the elements open, innermost last
    XMLSize_t longestEntity_ = 0;
};

// Gives the parser the DTD of the document type declaration from the document's own folder and
// refuses everything else it asks for.
class LocalResolver : public X::XMLEntityResolver {
public:
    LocalResolver(const GuardedParser& parser, Collector& collector, std::string folder, bool validate,
                  bool shiftJisDocument, const PinnedDtd* pinned)
        : parser_(parser), collector_(collector), folder_(std::move(folder)), validate_(validate),
          shiftJisDocument_(shiftJisDocument), pinned_(pinned) {}

    X::InputSource* resolveEntity(X::XMLResourceIdentifier* id) override {
        std::u16string system = id->getSystemId() ? id->getSystemId() : u"";
        int line = 0, column = 0;
        if (const X::Locator* where = id->getLocator()) {
            line = toInt(where->getLineNumber());
            column = toInt(where->getColumnNumber());
        }
        if (id->getResourceIdentifierType() == X::XMLResourceIdentifier::ExternalEntity && !system.empty() &&
            system == parser_.doctypeSystemId())
            return dtdSource(system, line, column);
        collector_.add(line, column, "external entity refused: " + fromXml(system.c_str()));
        throw ParseStopped();
    }

private:
    X::InputSource* dtdSource(const std::u16string& system, int line, int column) {
        std::string name = baseName(fromXml(system.c_str()));
        std::string bytes;
        // a pinned DTD stands in for the one of its name beside the document; no other is read
        const bool named = !name.empty() && name != "." && name != "..";
        const bool pinnedName = pinned_ != nullptr && named && rz::mbEqualsNoCase(name, pinned_->name);
        const std::string path = pinned_ != nullptr ? pinned_->path : folder_ + name;
        // a link would take the DTD from elsewhere than beside the document: it is not read
        const bool linked = pinned_ == nullptr && named && rz::isSymbolicLink(path);
        if (linked || !named || (pinned_ != nullptr && !pinnedName) || !readWholeFile(path, bytes)) {
            if (validate_) {
                collector_.add(line, column, (linked ? "the DTD file beside the document is a symbolic link: "
                                                     : "the DTD file is not found beside the document: ") +
                                                 name);
                throw ParseStopped();
            }
            return new X::MemBufInputSource(&nothing_, 0, system.c_str(), false);
        }
        sources_.emplace_back();
        XMLERROR_TYPE error;
        if (!sources_.back().prepare(std::move(bytes), shiftJisDocument_, error)) {
            error.message = name + ": " + error.message;
            collector_.add(error);
            throw ParseStopped();
        }
        return sources_.back().inputSource(toXml(name)).release();
    }

    const GuardedParser& parser_;
    Collector& collector_;
    std::string folder_;
    bool validate_;
    bool shiftJisDocument_;
    const PinnedDtd* pinned_;
    std::list<XmlSource> sources_;  // the parser reads them until it ends
    XMLByte nothing_ = 0;
};

}  // namespace

bool readWholeFile(const std::string& path, std::string& bytes) {
    std::string os = rz::osPath(path);
    DWORD error = ERROR_SUCCESS;
    int fd = rz::openPlainFile(os, error);
    if (fd < 0) return false;
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0;
    std::string content;
    // read to the end in place, one byte beyond the size to see a file that grew meanwhile
    size_t done = 0;
    if (ok) content.resize(static_cast<size_t>(st.st_size) + 1);
    while (ok) {
        if (done == content.size()) content.resize(2 * content.size());
        ssize_t n = ::read(fd, &content[done], content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    if (!ok) return false;
    content.resize(done);
    bytes = std::move(content);
    return true;
}

namespace {

// Parses the bytes of the file at `path` (its folder holds the DTD, unless one is pinned).
bool parseDocument(std::string bytes, const std::string& path, bool validate, std::list<XMLERROR_TYPE>& errors,
                   LoadedDocument& out, const PinnedDtd* pinned = nullptr) {
    std::u16string documentId = toXml(baseName(path));
    Collector collector(errors, documentId);
    try {
        ensurePlatform();
        XmlSource source;
        XMLERROR_TYPE error;
        if (!source.prepare(std::move(bytes), false, error)) {
            collector.add(error);
            return false;
        }

        out.attributeOrder.clear();
        ParseMemory::Budget budget{kMemoryAllowance + kMemoryFactor * source.size()};
        ParseMemory::Scope counted(budget);
        GuardedParser parser(collector, kTextAllowance + kTextFactor * source.size(), out.attributeOrder, path);
        LocalResolver resolver(parser, collector, folderOf(path), validate, source.shiftJis(), pinned);
        X::SecurityManager security;
        security.setEntityExpansionLimit(kEntityExpansionLimit);
        parser.setErrorHandler(&collector);
        parser.setXMLEntityResolver(&resolver);
        parser.setDisableDefaultEntityResolution(true);
        parser.setSecurityManager(&security);
        parser.setDoNamespaces(false);
        parser.setDoSchema(false);
        parser.setLoadSchema(false);
        parser.setDoXInclude(false);
        parser.setLoadExternalDTD(true);
        parser.setValidationScheme(validate ? X::XercesDOMParser::Val_Always : X::XercesDOMParser::Val_Never);
        parser.setValidationConstraintFatal(false);
        parser.setExitOnFirstFatalError(true);
        parser.setCreateEntityReferenceNodes(false);
        parser.setCreateCommentNodes(true);
        parser.setIncludeIgnorableWhitespace(!validate);

        std::unique_ptr<X::InputSource> input = source.inputSource(documentId);
        try {
            parser.parse(*input);
        } catch (const ParseStopped&) {
        } catch (const MemoryExceeded&) {
            collector.add(0, 0, "the document needs more memory than is allowed");
        } catch (const X::XMLException& e) {
            collector.add(0, 0, fromXml(e.getMessage()));
        } catch (const X::SAXException& e) {
            collector.add(0, 0, fromXml(e.getMessage()));
        } catch (const X::DOMException& e) {
            collector.add(0, 0, fromXml(e.getMessage()));
        } catch (const X::OutOfMemoryException&) {
            collector.add(0, 0, "out of memory while parsing");
        }
        if (collector.count() > 0) return false;

        X::DOMDocument* document = parser.adoptDocument();
        if (document == nullptr || document->getDocumentElement() == nullptr) {
            if (document) document->release();
            collector.add(0, 0, "the file holds no document: " + path);
            return false;
        }
        out.document = document;
        out.encoding = fromXml(document->getXmlEncoding());
        if (out.encoding.empty()) {
            std::string input = fromXml(document->getInputEncoding());
            out.encoding = input.compare(0, 6, "UTF-16") == 0 ? "UTF-16" : "UTF-8";
        }
        out.crlf = source.crlf();
        out.utf8Bom = source.utf8Bom();
        return true;
    } catch (const std::bad_alloc&) {
        collector.add(0, 0, "out of memory while parsing");
    } catch (...) {
        collector.add(0, 0, "the parser failed");
    }
    return false;
}

bool isSpaceByte(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The end of the tag that opens at `at` (one past its '>'), quoted attribute values skipped;
// npos when it does not end.
size_t tagEnd(const std::string& bytes, size_t at) {
    for (size_t i = at + 1; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '"' || c == '\'') {
            i = bytes.find(c, i + 1);
            if (i == std::string::npos) return i;
        } else if (c == '>') {
            return i + 1;
        }
    }
    return std::string::npos;
}

// Where a document's text may be cut between the children of its root. Only plain markup
// qualifies: an optional UTF-8 byte order mark, an XML declaration naming UTF-8 or Shift_JIS
// (or none), the root, and below it elements, text and references; nothing that begins "<!" or
// "<?" (document type, comment, CDATA section, instruction) and only whitespace after the root.
// In those encodings no byte of a multi-byte character is '<', '>' or a quote, so every '<'
// opens a tag.
struct Cuts {
    size_t bodyStart = 0;        // one past the root's start tag
    size_t bodyEnd = 0;          // where the root's end tag begins
    std::vector<size_t> childEnds;  // one past each child element of the root
    std::string rootName;
};

bool findCuts(const std::string& bytes, Cuts& cuts) {
    size_t at = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    if (bytes.compare(at, 6, "<?xml ") == 0) {
        const size_t end = bytes.find("?>", at);
        if (end == std::string::npos) return false;
        const std::string declaration = bytes.substr(at, end - at);
        const size_t name = declaration.find("encoding");
        if (name != std::string::npos) {
            const size_t open = declaration.find_first_of("\"'", name);
            const size_t close = open == std::string::npos ? open : declaration.find(declaration[open], open + 1);
            if (close == std::string::npos) return false;
            const std::string encoding = declaration.substr(open + 1, close - open - 1);
            std::string upper = encoding;
            for (char& c : upper)
                if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            if (upper != "UTF-8" && upper != "UTF8" && !isShiftJisName(encoding)) return false;
        }
        at = end + 2;
    } else if (bytes.compare(at, 1, "<") != 0) {
        return false;
    }
    while (at < bytes.size() && isSpaceByte(bytes[at])) ++at;
    if (at + 1 >= bytes.size() || bytes[at] != '<' || bytes[at + 1] == '!' || bytes[at + 1] == '?' ||
        bytes[at + 1] == '/')
        return false;
    size_t end = tagEnd(bytes, at);
    if (end == std::string::npos || bytes[end - 2] == '/') return false;
    size_t nameEnd = at + 1;
    while (nameEnd < end - 1 && !isSpaceByte(bytes[nameEnd]) && bytes[nameEnd] != '/') ++nameEnd;
    cuts.rootName = bytes.substr(at + 1, nameEnd - at - 1);
    cuts.bodyStart = end;
    cuts.childEnds.clear();
    size_t depth = 1;
    for (at = bytes.find('<', end); at != std::string::npos; at = bytes.find('<', end)) {
        if (at + 1 >= bytes.size() || bytes[at + 1] == '!' || bytes[at + 1] == '?') return false;
        end = tagEnd(bytes, at);
        if (end == std::string::npos) return false;
        if (bytes[at + 1] == '/') {
            if (--depth == 0) break;
        } else if (bytes[end - 2] != '/') {
            ++depth;
            continue;
        }
        if (depth == 1) cuts.childEnds.push_back(end);
    }
    if (at == std::string::npos) return false;
    // the root's own end tag, and nothing but whitespace after it
    size_t close = end - 1;
    while (close > at + 2 && isSpaceByte(bytes[close - 1])) --close;
    if (bytes.compare(at + 2, close - at - 2, cuts.rootName) != 0 || close - at - 2 != cuts.rootName.size())
        return false;
    for (size_t i = end; i < bytes.size(); ++i)
        if (!isSpaceByte(bytes[i])) return false;
    cuts.bodyEnd = at;
    return true;
}

bool loadParts(const std::string& path, size_t parts, size_t minPartBytes, std::list<XMLERROR_TYPE>& errors,
               std::vector<LoadedDocument>& out);

void releaseAll(std::vector<LoadedDocument>& parts) {
    for (LoadedDocument& part : parts)
        if (part.document) part.document->release();
    parts.clear();
}

}  // namespace

bool loadDocument(const std::string& path, bool validate, std::list<XMLERROR_TYPE>& errors, LoadedDocument& out,
                  const PinnedDtd* pinned) {
    std::string bytes;
    try {
        if (!readWholeFile(path, bytes)) {
            errors.push_back(XMLERROR_TYPE{0, 0, "the file cannot be read: " + path});
            return false;
        }
    } catch (const std::bad_alloc&) {
        errors.push_back(XMLERROR_TYPE{0, 0, "out of memory while parsing"});
        return false;
    }
    return parseDocument(std::move(bytes), path, validate, errors, out, pinned);
}

bool loadDocumentParts(const std::string& path, size_t parts, size_t minPartBytes, std::list<XMLERROR_TYPE>& errors,
                       std::vector<LoadedDocument>& out) {
    releaseAll(out);
    try {
        return loadParts(path, parts, minPartBytes, errors, out);
    } catch (const std::bad_alloc&) {
        releaseAll(out);
        errors.push_back(XMLERROR_TYPE{0, 0, "out of memory while parsing"});
        return false;
    }
}

namespace {

bool loadParts(const std::string& path, size_t parts, size_t minPartBytes, std::list<XMLERROR_TYPE>& errors,
               std::vector<LoadedDocument>& out) {
    std::string bytes;
    if (!readWholeFile(path, bytes)) {
        errors.push_back(XMLERROR_TYPE{0, 0, "the file cannot be read: " + path});
        return false;
    }
    Cuts cuts;
    if (minPartBytes == 0) minPartBytes = 1;
    if (parts > bytes.size() / minPartBytes) parts = bytes.size() / minPartBytes;
    if (parts > 1 && findCuts(bytes, cuts) && !cuts.childEnds.empty()) {
        // each part: the text before the first child, a run of children, the root's end tag
        std::vector<std::string> texts;
        const std::string head = bytes.substr(0, cuts.bodyStart);
        const std::string tail = "</" + cuts.rootName + ">";
        const size_t body = cuts.bodyEnd - cuts.bodyStart;
        size_t from = cuts.bodyStart;
        for (size_t k = 1; k <= parts && from < cuts.bodyEnd; ++k) {
            size_t to = cuts.bodyEnd;
            if (k < parts) {
                const size_t target = cuts.bodyStart + body / parts * k;
                auto cut = std::lower_bound(cuts.childEnds.begin(), cuts.childEnds.end(), target);
                if (cut == cuts.childEnds.end() || *cut <= from) continue;
                to = *cut;
            }
            texts.push_back(head + bytes.substr(from, to - from) + tail);
            from = to;
        }
        if (texts.size() > 1) {
            std::string().swap(bytes);
            out.resize(texts.size());
            std::vector<std::list<XMLERROR_TYPE>> partErrors(texts.size());
            std::vector<char> loaded(texts.size(), 0);
            auto parse = [&](size_t i) {
                loaded[i] = parseDocument(std::move(texts[i]), path, false, partErrors[i], out[i]) ? 1 : 0;
            };
            std::vector<std::thread> workers;
            workers.reserve(texts.size());  // only the start of a thread can fail below
            try {
                for (size_t i = 1; i < texts.size(); ++i) workers.emplace_back(parse, i);
            } catch (const std::system_error&) {
                // no further thread: the parts left are parsed here
            }
            for (size_t i = workers.size() + 1; i < texts.size(); ++i) parse(i);
            parse(0);
            for (std::thread& worker : workers) worker.join();
            if (std::find(loaded.begin(), loaded.end(), 0) == loaded.end()) return true;
            // a fault in one part: the whole file is parsed again to report it as it stands
            releaseAll(out);
            if (!readWholeFile(path, bytes)) {
                errors.push_back(XMLERROR_TYPE{0, 0, "the file cannot be read: " + path});
                return false;
            }
        }
    }
    out.resize(1);
    if (parseDocument(std::move(bytes), path, false, errors, out[0])) return true;
    out.clear();
    return false;
}

}  // namespace

}  // namespace quenta
