#include <quenta/XmlStreamWriter.h>

#include "AtomicFile.h"
#include "XmlWriter.h"

#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>

#include <win32/fileapi.h>
#include <win32/path.h>

#include <xercesc/dom/DOMNode.hpp>

#include <cerrno>
#include <unistd.h>

namespace {

// The working document is made anew after this many parts: nodes taken out of a document keep
// their memory until the document goes.
const size_t kPartsPerDocument = 64;
const size_t kTagsPerWrite = 512;

}  // namespace

XmlStreamWriter::XmlStreamWriter() = default;

XmlStreamWriter::~XmlStreamWriter() { discard(); }

void XmlStreamWriter::discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(temporary_.c_str());
        rz::endSaveTemporary(temporary_);
    }
    fd_ = -1;
    ok_ = false;
}

void XmlStreamWriter::renewPartDocument() {
    parts_.reset(XmlDocumentFactory::createDocument());
    if (!parts_->createDocument("Parts")) ok_ = false;
    partsWritten_ = 0;
}

bool XmlStreamWriter::open(const std::string& path, const std::string& rootName,
                           const std::vector<std::pair<std::string, std::string>>& attributes) {
    discard();
    if (path.empty()) return false;
    target_ = rz::osPath(path);
    root_ = rootName;
    rz::removeStaleSaveTemporaries(target_);
    error_ = 0;
    fd_ = rz::openSaveTemporary(target_, 0666, temporary_);
    if (fd_ < 0) {
        SetLastError(rz::lastErrorForPath(errno, target_));
        return false;
    }
    quenta::WriteOptions options;
    writer_ = std::make_unique<quenta::PartWriter>(options);
    ok_ = writer_->start(rootName, attributes);
    renewPartDocument();
    return ok_;
}

Xcs270XmlNode XmlStreamWriter::partRoot() {
    return parts_ ? parts_->getDocument().getDocumentElement() : Xcs270XmlNode();
}

bool XmlStreamWriter::writeParts() {
    if (fd_ < 0 || !parts_) return false;
    Xcs270XmlNode root = partRoot();
    for (Xcs270XmlNode part = root.getFirstChild(); !part.isNull();) {
        Xcs270XmlNode next = part.getNextSibling();
        writer_->part(part.domNode());
        root.removeChild(part);
        part = next;
        ++partsWritten_;
    }
    std::string bytes;
    if (!writer_->take(bytes) || !quenta::writeAll(fd_, bytes)) fail();
    if (partsWritten_ >= kPartsPerDocument) renewPartDocument();
    return ok_;
}

bool XmlStreamWriter::openElement(const std::string& name,
                                  const std::vector<std::pair<std::string, std::string>>& attributes) {
    if (fd_ < 0) return false;
    if (!writePendingParts()) return false;
    writer_->open(name, attributes);
    return writeElements();
}

bool XmlStreamWriter::closeElement(const std::string& name) {
    if (fd_ < 0) return false;
    if (!writePendingParts()) return false;
    writer_->close(name);
    return writeElements();
}

bool XmlStreamWriter::textElement(const std::string& name, const std::string& value) {
    if (fd_ < 0) return false;
    if (!writePendingParts()) return false;
    writer_->field(name, value);
    return writeElements();
}

// Parts appended to the part root and not yet written go before any element written directly.
bool XmlStreamWriter::writePendingParts() {
    if (!parts_ || parts_->getDocument().getDocumentElement().getFirstChild().isNull()) return ok_;
    return writeParts();
}

// Tags go to the file a few hundred at a time: a write per tag would cost more than the tag.
bool XmlStreamWriter::writeElements() {
    if (++tagsPending_ < kTagsPerWrite) return ok_;
    tagsPending_ = 0;
    std::string bytes;
    if (!writer_->take(bytes) || !quenta::writeAll(fd_, bytes)) fail();
    return ok_;
}

uint32_t XmlStreamWriter::lastError() const { return error_ != 0 ? rz::lastErrorForPath(error_, target_) : 0; }

void XmlStreamWriter::fail() {
    if (error_ == 0) error_ = errno;
    ok_ = false;
}

bool XmlStreamWriter::finish() {
    if (fd_ < 0) return false;
    writeParts();
    writer_->end(root_);
    std::string bytes;
    if (!writer_->take(bytes) || !quenta::writeAll(fd_, bytes) || !rz::syncForSave(fd_, target_)) fail();
    const bool closed = ::close(fd_) == 0;
    if (!closed) fail();
    fd_ = -1;
    bool ok = ok_ && closed;
    if (ok && ::rename(temporary_.c_str(), target_.c_str()) != 0) {
        fail();
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary_.c_str());
        // the first reason the system gave, for a message that names it
        SetLastError(error_ != 0 ? rz::lastErrorForPath(error_, target_) : ERROR_WRITE_FAULT);
    }
    rz::endSaveTemporary(temporary_);
    ok_ = false;
    return ok;
}
