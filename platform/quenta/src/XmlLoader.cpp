#include "XmlLoader.h"

#include "QuentaPlatform.h"
#include "XmlSource.h"

#include <win32/path.h>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLAttr.hpp>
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

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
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
    static thread_local Budget* current_;
};

thread_local ParseMemory::Budget* ParseMemory::current_ = nullptr;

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

class GuardedParser : public X::XercesDOMParser {
public:
    GuardedParser(Collector& collector, size_t textLimit, AttributeOrder& order)
        : X::XercesDOMParser(nullptr, &ParseMemory::instance()), collector_(collector), order_(order),
          textLimit_(textLimit) {}

    const std::u16string& doctypeSystemId() const { return doctypeSystemId_; }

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
        for (XMLSize_t i = 0; i < count; ++i) addText(X::XMLString::stringLen(attributes.elementAt(i)->getValue()));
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

    void docCharacters(const XMLCh* const chars, const XMLSize_t length, const bool cdataSection) override {
        addText(length);
        X::XercesDOMParser::docCharacters(chars, length, cdataSection);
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

    void addText(size_t length) {
        text_ += length;
        if (text_ > textLimit_) {
            const X::Locator* where = getScanner()->getLocator();
            collector_.add(where ? toInt(where->getLineNumber()) : 0, where ? toInt(where->getColumnNumber()) : 0,
                           "the document expands to more text than is allowed");
            throw ParseStopped();
        }
    }

    Collector& collector_;
    AttributeOrder& order_;
    std::u16string doctypeSystemId_;
    size_t textLimit_;
    size_t text_ = 0;
    XMLSize_t longestEntity_ = 0;
};

// Gives the parser the DTD of the document type declaration from the document's own folder and
// refuses everything else it asks for.
class LocalResolver : public X::XMLEntityResolver {
public:
    LocalResolver(const GuardedParser& parser, Collector& collector, std::string folder, bool validate,
                  bool shiftJisDocument)
        : parser_(parser), collector_(collector), folder_(std::move(folder)), validate_(validate),
          shiftJisDocument_(shiftJisDocument) {}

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
        if (name.empty() || name == "." || name == ".." || !readWholeFile(folder_ + name, bytes)) {
            if (validate_) {
                collector_.add(line, column, "the DTD file is not found beside the document: " + name);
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
    std::list<XmlSource> sources_;  // the parser reads them until it ends
    XMLByte nothing_ = 0;
};

}  // namespace

bool readWholeFile(const std::string& path, std::string& bytes) {
    std::string os = rz::osPath(path);
    // not blocking: a named pipe is refused below, not waited for
    int fd = ::open(os.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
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

bool loadDocument(const std::string& path, bool validate, std::list<XMLERROR_TYPE>& errors, LoadedDocument& out) {
    std::u16string documentId = toXml(baseName(path));
    Collector collector(errors, documentId);
    try {
        ensurePlatform();
        std::string bytes;
        if (!readWholeFile(path, bytes)) {
            collector.add(0, 0, "the file cannot be read: " + path);
            return false;
        }
        XmlSource source;
        XMLERROR_TYPE error;
        if (!source.prepare(std::move(bytes), false, error)) {
            collector.add(error);
            return false;
        }

        out.attributeOrder.clear();
        ParseMemory::Budget budget{kMemoryAllowance + kMemoryFactor * source.size()};
        ParseMemory::Scope counted(budget);
        GuardedParser parser(collector, kTextAllowance + kTextFactor * source.size(), out.attributeOrder);
        LocalResolver resolver(parser, collector, folderOf(path), validate, source.shiftJis());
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

}  // namespace quenta
