// A delivered data file examined against the guideline's own DTD: the file is loaded into memory
// with validation, the pack's DTD standing in for the one its document type declaration names,
// which must be the pack's DTD name (by its base name); a declaration naming another file fails
// the load. Nothing beside the file is read and nothing is written: the in-memory document is
// the examined copy. Checkers of data sheets and boring data files share it.
#pragma once

#include <quenta/Xcs270XmlNode.h>

#include <memory>
#include <string>

class XmlDOMDocument;

namespace rz::pack {

class ValidatedCopy {
public:
    enum Outcome {
        NOT_READ,   // the names are unusable, or the DTD or the file cannot be read
        NOT_VALID,  // the file is not well formed or does not follow the DTD
        LOADED,
    };

    ValidatedCopy();
    ~ValidatedCopy();
    ValidatedCopy(const ValidatedCopy&) = delete;
    ValidatedCopy& operator=(const ValidatedCopy&) = delete;

    // Loads the file at `file` against the DTD at `dtdPath` under the name `dtdName`. A file
    // named like the DTD, or a name that is no plain file name, is not read.
    Outcome load(const std::string& file, const std::string& dtdPath, const std::string& dtdName);
    // The loaded document's root element; the null node before a load succeeded.
    Xcs270XmlNode documentElement() const;
    // Releases the document.
    void clear();

private:
    std::unique_ptr<XmlDOMDocument> m_document;
};

}  // namespace rz::pack
