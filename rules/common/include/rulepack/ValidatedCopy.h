// A delivered data file examined against the guideline's own DTD: the DTD, under the name the pack
// gives, and a copy of the file go into a new folder of their own in the private temporary folder,
// and the copy is loaded there with validation. The parser reads a DTD only beside the file, by its
// base name, so whatever the file's document type declaration names, only the pack's DTD is read;
// a declaration naming another file fails the load. The folder is removed by clear() or with the
// object. Checkers of data sheets and boring data files share it.
#pragma once

#include <quenta/Xcs270XmlNode.h>

#include <memory>
#include <string>

class XmlDOMDocument;

namespace rz::pack {

class ValidatedCopy {
public:
    enum Outcome {
        NO_FOLDER,   // no folder of our own could be made
        NOT_COPIED,  // the DTD or the file could not be copied into it
        NOT_VALID,   // the copy is not well formed or does not follow the DTD
        LOADED,
    };

    // `purpose` starts the folder's name ("bedcheck-").
    explicit ValidatedCopy(const std::string& purpose);
    ~ValidatedCopy();
    ValidatedCopy(const ValidatedCopy&) = delete;
    ValidatedCopy& operator=(const ValidatedCopy&) = delete;

    // Copies the DTD at `dtdPath` as `dtdName` and the file at `file` (under its own name) and
    // loads the copy. A file named like the DTD, or a name that is no plain file name, is not
    // copied.
    Outcome load(const std::string& file, const std::string& dtdPath, const std::string& dtdName);
    // The loaded document's root element; the null node before a load succeeded.
    Xcs270XmlNode documentElement() const;
    // Removes the folder and the copies in it; false when something stays behind.
    bool clear();

private:
    std::string m_purpose;
    std::string m_folder;
    std::unique_ptr<XmlDOMDocument> m_document;
};

}  // namespace rz::pack
