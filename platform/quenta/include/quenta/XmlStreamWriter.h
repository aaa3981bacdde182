// A document too large to be built whole, written to its file a part at a time: the declaration
// and the root's start tag first, then the children of a small working element, each written and
// dropped as soon as it is complete, then the root's end tag. Shift_JIS, CRLF, no indentation,
// as a saved document. The file is written beside its target and renamed over it only once it
// is finished whole; an unfinished one is removed.
#pragma once

#include <quenta/Xcs270XmlNode.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class XmlDOMDocument;

namespace quenta {
class PartWriter;
}

class XmlStreamWriter {
public:
    XmlStreamWriter();
    ~XmlStreamWriter();
    XmlStreamWriter(const XmlStreamWriter&) = delete;
    XmlStreamWriter& operator=(const XmlStreamWriter&) = delete;

    // Starts the file that will replace `path` (program path) with the root element and its
    // attributes; false when it cannot be written.
    bool open(const std::string& path, const std::string& rootName,
              const std::vector<std::pair<std::string, std::string>>& attributes);
    // The element whose children are the parts: append them to it, then call writeParts (the
    // element calls below write them first when they are still waiting).
    Xcs270XmlNode partRoot();
    // Writes the children of partRoot() and drops them; false once a write failed.
    bool writeParts();
    // Opens an element below the root (or below the element opened last and not yet closed)
    // and closes it again: a nested structure written as it is walked, its elements never held
    // in a document. One without children is written as an empty element.
    bool openElement(const std::string& name, const std::vector<std::pair<std::string, std::string>>& attributes);
    bool closeElement(const std::string& name);
    // An element holding one text, "<name>value</name>" (the empty text too), inside the
    // element opened last.
    bool textElement(const std::string& name, const std::string& value);
    // Ends the root, flushes the file to disk and renames it over its target.
    bool finish();
    // The system's reason for the first write that failed (a system error code); 0 when none.
    uint32_t lastError() const;

private:
    void renewPartDocument();
    bool writeElements();
    bool writePendingParts();
    void discard();
    // A write failed: the first reason stays for finish to give.
    void fail();

    std::string target_;
    std::string temporary_;
    std::string root_;
    int fd_ = -1;
    bool ok_ = false;
    int error_ = 0;
    std::unique_ptr<quenta::PartWriter> writer_;
    std::unique_ptr<XmlDOMDocument> parts_;
    size_t partsWritten_ = 0;
    size_t tagsPending_ = 0;
};
