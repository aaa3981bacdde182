#include <rulepack/ValidatedCopy.h>

#include <quenta/Xcs270XmlDOMDocument.h>
#include <quenta/Xcs270XmlDocument.h>

#include <win32/fileapi.h>
#include <win32/mbstring.h>
#include <win32/path.h>

#include <list>

namespace rz::pack {

ValidatedCopy::ValidatedCopy() = default;

ValidatedCopy::~ValidatedCopy() { clear(); }

ValidatedCopy::Outcome ValidatedCopy::load(const std::string& file, const std::string& dtdPath,
                                           const std::string& dtdName) {
    clear();
    const std::string fileName = rz::fileName(rz::normaliseSeparators(file));
    if (!rz::isPlainFileName(fileName) || !rz::isPlainFileName(dtdName) || rz::mbEqualsNoCase(fileName, dtdName)) {
        return NOT_READ;
    }
    // a DTD or a file that cannot be read is no finding on the file's contents
    if (!rz::fileExists(dtdPath) || !rz::fileExists(file)) return NOT_READ;
    auto document = std::make_unique<Xcs270XmlDOMDocument>();
    // the parser's messages are not reported: a file that does not load is one finding
    std::list<XMLERROR_TYPE> messages;
    if (!document->loadWithDtd(file, dtdPath, dtdName, &messages)) return NOT_VALID;
    m_document = std::move(document);
    return LOADED;
}

Xcs270XmlNode ValidatedCopy::documentElement() const {
    if (!m_document || !m_document->isLoaded()) return Xcs270XmlNode();
    return m_document->getDocument().getDocumentElement();
}

void ValidatedCopy::clear() { m_document.reset(); }

}  // namespace rz::pack
