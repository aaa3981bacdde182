// Makes the wrapper's document objects.
#pragma once

#include <quenta/XmlDOMDocument.h>

class XmlDocumentFactory {
public:
    // A new, empty document object; the caller owns it and deletes it.
    static XmlDOMDocument* createDocument();
};

// Export of ordinal 1: a small check that the parser starts and a document can be built and
// read back. Answers 1 when it works, 0 otherwise.
extern "C" int QuentaSelfTest();
