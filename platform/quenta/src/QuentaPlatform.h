// What the wrapper's sources share: the one Xerces start-up of the process, text conversion
// between CP932 and the parser's UTF-16, and the translation of DOM faults into the wrapper's
// exception.
#pragma once

#include <quenta/Xcs270XmlException.h>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/util/XMLException.hpp>

#include <mutex>
#include <string>

namespace quenta {

namespace X = XERCES_CPP_NAMESPACE;

// Starts Xerces once per process (all libraries share this library's start-up). It is never
// terminated: documents may outlive any static object that could do it.
void ensurePlatform();

std::u16string toXml(const std::string& cp932);  // lossy
std::string fromXml(const XMLCh* text);           // lossy; null gives ""
// An element or attribute name as the DOM spells it. The same few names are asked for again and
// again (a record's items, a drawing's parts), and converting one is a pure function of its text:
// each is converted once per thread. The answer stands until the next call (the table is emptied
// should it ever grow large).
const std::u16string& nameXml(const std::string& name);

// An element's name in CP932, as fromXml gives it. The names of a document repeat in each of
// its records: each thread keeps the names it converted last, found by where the parser keeps
// the name and used only while that place holds the same name (a document that went may leave
// it to another). The answer stands until the next call.
const std::string& nameFromXml(const XMLCh* name);

// A document keeps the element lists it handed out in a pool of its own, and a live list keeps
// the place it reached; both change on a read. Threads that read one document take this lock
// around each of those calls.
std::mutex& liveListMutex();

[[noreturn]] void throwNullNode(const char* operation);

// Appends an element or text node not yet placed to an element by the nodes' own fields, as the
// parser links its nodes, without the DOM's checks through cross-casts. False, with nothing
// changed, where the DOM's own append must run.
bool appendNewChild(X::DOMNode* parent, X::DOMNode* child);

// Gives an element that a parse made without attributes a map of attributes of its own before
// one is added by the element's fields (the DOM's own calls do so themselves): until then it
// shares the document's empty map.
void ownAttributes(X::DOMElement* element);

// Runs a DOM call, turning Xerces' exceptions into Xcs270XmlException.
template <class F>
auto domCall(F f) -> decltype(f()) {
    try {
        return f();
    } catch (const X::DOMException& e) {
        throw Xcs270XmlException(e.code, fromXml(e.getMessage()));
    } catch (const X::XMLException& e) {
        throw Xcs270XmlException(0, fromXml(e.getMessage()));
    }
}

}  // namespace quenta
