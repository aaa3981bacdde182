// Parses a file into a DOM with the guards that untrusted files need: no network, the DTD only
// Parses a file into a DOM with the guards that untrusted files need: no network, the DTD only
// from beside the file and never through a symbolic link, no other external entity, a limit on
// entity expansion and on the text that expansion may produce, and limits on one text between two
// tags (4,194,304 characters) and on the nesting of elements (1,000), whose errors name the file.
// Only regular files are read: a named pipe or device is refused, never waited on.
#pragma once

#include <quenta/XMLERROR_TYPE.h>

#include <xercesc/dom/DOMDocument.hpp>

#include <list>
#include <string>
#include <unordered_map>
#include <vector>

namespace quenta {

// The order in which a loaded element's attributes stood in the file, where it differs from the
// DOM's own (sorted) order.
using AttributeOrder = std::unordered_map<const XERCES_CPP_NAMESPACE::DOMNode*, std::vector<std::u16string>>;

struct AttributeOrderTable {
    AttributeOrder byElement;
};

struct LoadedDocument {
    XERCES_CPP_NAMESPACE::DOMDocument* document = nullptr;  // the caller releases it
    std::string encoding;                                   // to name when saving
    bool crlf = true;
    bool utf8Bom = false;
    AttributeOrder attributeOrder;
};

// A DTD of the caller's choosing: the document type declaration that names `name` (by its base
// name, ASCII case ignored) reads the file at `path`; any other name reads nothing.
struct PinnedDtd {
    std::string path;
    std::string name;
};

// True with `out` filled on success; false with the messages appended to `errors` otherwise.
// Never throws. With `pinned`, the DTD is that one instead of the one beside the file.
bool loadDocument(const std::string& path, bool validate, std::list<XMLERROR_TYPE>& errors, LoadedDocument& out,
                  const PinnedDtd* pinned = nullptr);

// Loads a file, without validation, as several documents parsed side by side when it lends
// itself: each part holds the file's text before the root's first child, a run of the root's
// children and the root's end tag; in order, the parts hold every child once. A file of other
// markup before or after its root's children, of an encoding that is not ASCII-compatible, or
// of fewer than two parts of `minPartBytes` loads whole as the one part; so does a file with a
// fault in any part, whose messages are then those of the whole file.
bool loadDocumentParts(const std::string& path, size_t parts, size_t minPartBytes, std::list<XMLERROR_TYPE>& errors,
                       std::vector<LoadedDocument>& out);

// The whole content of a regular file (CP932 program path).
bool readWholeFile(const std::string& path, std::string& bytes);

}  // namespace quenta
