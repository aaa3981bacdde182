#include <garnox/WorkAreaFileIo.h>

#include <garnox/CommonFunction.h>
#include <garnox/Properties.h>

#include <brume/StringUtil.h>
#include <quenta/Xcs270XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>
#include <win32/fileapi.h>
#include <win32/path.h>

#include <algorithm>
#include <mutex>
#include <thread>

namespace garnox {

const char* const kSerializeFailed = "%sのシリアライズに失敗しました。";
const char* const kDeserializeFailed = "%sのデシリアライズに失敗しました。";

std::string workFilePath(Properties& properties, const std::string& fileName) {
    if (!properties.isExistPropety("WorkPath")) {
        return std::string();
    }
    const std::string workPath = properties.getProperty("WorkPath").toString();
    if (!rz::isAbsolute(workPath)) {
        return std::string();
    }
    return CommonFunction::getJoinPath(CommonFunction::getJoinPath(workPath, "WORK"), fileName);
}

std::unique_ptr<XmlDOMDocument> newWorkDocument(const std::string& rootName) {
    std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
    if (!document->createDocument(rootName)) {
        return nullptr;
    }
    return document;
}

void logFailure(const char* format, const std::string& what) {
    CommonFunction::errorLogging(replaceAll(format, "%s", what));
}

namespace {
std::mutex& failureLock() {
    static std::mutex lock;
    return lock;
}
std::string& failure() {
    static std::string text;
    return text;
}
std::string reasonText(const std::string& path, uint32_t error) {
    return RzSystemErrorText(path.empty() ? ERROR_PATH_NOT_FOUND : error != 0 ? error : ERROR_WRITE_FAULT);
}
}  // namespace

void noteSaveFailure(const std::string& path, uint32_t error) {
    const std::string text = path + " : " + reasonText(path, error);
    std::lock_guard<std::mutex> hold(failureLock());
    failure() = text;
}

std::string lastSaveFailure() {
    std::lock_guard<std::mutex> hold(failureLock());
    return failure();
}

void forgetSaveFailure() {
    std::lock_guard<std::mutex> hold(failureLock());
    failure().clear();
}

void logSaveFailure(const std::string& path, uint32_t error) {
    // the file and the system's reason
    CommonFunction::errorLogging(replaceAll(kSerializeFailed, "%s", path) + ":" + reasonText(path, error));
    noteSaveFailure(path, error);
}

bool saveWorkDocument(XmlDOMDocument& document, const std::string& path) {
    document.setOutputOption(true);
    SetLastError(0);
    if (path.empty() || !document.save(path, true)) {
        logSaveFailure(path, GetLastError());
        return false;
    }
    return true;
}

std::unique_ptr<XmlDOMDocument> readWorkDocument(const std::string& path) {
    std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
    if (path.empty() || !document->load(path, false) || document->getDocument().getDocumentElement().isNull()) {
        return nullptr;
    }
    return document;
}

std::unique_ptr<XmlDOMDocument> loadWorkDocument(const std::string& path) {
    std::unique_ptr<XmlDOMDocument> document = readWorkDocument(path);
    if (!document) {
        logFailure(kDeserializeFailed, path);
    }
    return document;
}

std::vector<std::unique_ptr<XmlDOMDocument>> readWorkDocumentParts(const std::string& path) {
    // parts of a few megabytes each, one a core: below that, the threads cost more than they save
    const size_t kMinPartBytes = 4u << 20;
    const size_t parts = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::unique_ptr<XmlDOMDocument>> documents;
    if (!path.empty()) {
        documents = Xcs270XmlDOMDocument::loadParts(path, parts, kMinPartBytes, nullptr);
    }
    if (!documents.empty() && documents.front()->getDocument().getDocumentElement().isNull()) {
        documents.clear();
    }
    return documents;
}

Xcs270XmlNode firstChildElement(const Xcs270XmlNode& node) {
    Xcs270XmlNode child = node.getFirstChild();
    while (!child.isNull() && child.getNodeType() != Xcs270XmlNode::ELEMENT_NODE) {
        child = child.getNextSibling();
    }
    return child;
}

Xcs270XmlNode nextSiblingElement(const Xcs270XmlNode& node) {
    Xcs270XmlNode sibling = node.getNextSibling();
    while (!sibling.isNull() && sibling.getNodeType() != Xcs270XmlNode::ELEMENT_NODE) {
        sibling = sibling.getNextSibling();
    }
    return sibling;
}

std::string elementText(const Xcs270XmlNode& element) {
    std::string text;
    for (Xcs270XmlNode child = element.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        const short type = child.getNodeType();
        if (type == Xcs270XmlNode::TEXT_NODE || type == Xcs270XmlNode::CDATA_SECTION_NODE) {
            text += child.getValue();
        }
    }
    return text;
}

uint32_t leadingNumber(const std::string& text) {
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            break;
        }
        value = value * 10 + static_cast<uint64_t>(c - '0');
        if (value > 0xFFFFFFFFull) {
            return 0xFFFFFFFFu;
        }
    }
    return static_cast<uint32_t>(value);
}

}  // namespace garnox
