#include <rulepack/ValidatedCopy.h>

#include <quenta/Xcs270XmlDocument.h>
#include <quenta/XmlDocumentFactory.h>

#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/mbstring.h>
#include <win32/path.h>

#include <list>

namespace rz::pack {

ValidatedCopy::ValidatedCopy(const std::string& purpose) : m_purpose(purpose) {}

ValidatedCopy::~ValidatedCopy() { clear(); }

ValidatedCopy::Outcome ValidatedCopy::load(const std::string& file, const std::string& dtdPath,
                                           const std::string& dtdName) {
    clear();
    m_folder = rz::makePrivateFolder(m_purpose);
    if (m_folder.empty()) return NO_FOLDER;
    const std::string fileName = rz::fileName(rz::normaliseSeparators(file));
    if (!rz::isPlainFileName(fileName) || !rz::isPlainFileName(dtdName) || rz::mbEqualsNoCase(fileName, dtdName)) {
        return NOT_COPIED;
    }
    const std::string copy = rz::join(m_folder, fileName);
    if (!rz::copyFileNoFollow(dtdPath, rz::join(m_folder, dtdName), false, true) ||
        !rz::copyFileNoFollow(file, copy, false, true)) {
        return NOT_COPIED;
    }
    std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
    // the parser's messages are not reported: a file that does not load is one finding
    std::list<XMLERROR_TYPE> messages;
    if (!document || !document->load(copy, &messages, true)) return NOT_VALID;
    m_document = std::move(document);
    return LOADED;
}

Xcs270XmlNode ValidatedCopy::documentElement() const {
    if (!m_document || !m_document->isLoaded()) return Xcs270XmlNode();
    return m_document->getDocument().getDocumentElement();
}

bool ValidatedCopy::clear() {
    m_document.reset();
    if (m_folder.empty()) return true;
    const std::string root = rz::tempFolder();
    const bool removed = !root.empty() && rz::removeTree(m_folder, root);
    m_folder.clear();
    return removed;
}

}  // namespace rz::pack
