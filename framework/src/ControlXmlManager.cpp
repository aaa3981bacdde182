/*
 * Owns the control XML files, listed by object and medium number, and moves them between memory
 * and cache files in the work folder. serialize writes caches and keeps the documents;
 * keepDocumentsOnDisk also releases them from memory. deserialize searches the work folder for
 * caches and registers a file for each one restored. A cache is named after its source path plus
 * an extension, and object and medium numbers are worked out again from that path.
 */
#include <brume/ManagerAccess.h>

#include <garnox/CommonFunction.h>
#include <garnox/ControlXmlFile.h>
#include <garnox/ControlXmlManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>

#include <brume/FileInfoGetter.h>
#include <brume/StringUtil.h>

#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>

#include <win32/fileapi.h>
#include <win32/mbstring.h>
#include <win32/path.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <vector>

namespace {
const char* const kCacheExtension = ".DCXML";
// Length of kCacheExtension with its dot; setControlXml cuts this many characters, so the two must
// change together.
const size_t kCacheExtensionLength = 6;
// Deeper than any medium; stops a search that a link loop would make endless.
const int kMaxSearchDepth = 64;

bool isCacheExtension(const std::string& extension) {
    return rz::mbEqualsNoCase(extension, "DCXML");
}

}  // namespace

ControlXmlManager::ControlXmlManager(MANAGER_TYPE type)
    : SerializableManager(type), m_entries(new std::list<Entry>()) {}

ControlXmlManager::~ControlXmlManager() {
    deleteData();
    // deleteData leaves a null pointer on success, which delete ignores; after a failure the list
    // is still there and goes here.
    delete m_entries;
}

void ControlXmlManager::reInitialize() {
    deleteData();
    // After a failed deleteData the old list still exists and is kept.
    if (m_entries == nullptr) {
        m_entries = new std::list<Entry>();
    }
}

bool ControlXmlManager::clearData() {
    if (m_entries == nullptr) {
        return true;
    }
    try {
        for (Entry& entry : *m_entries) {
            delete entry.file;
        }
        m_entries->clear();
    } catch (...) {
        return false;
    }
    return true;
}

// Keeps the empty list, so files can be added again at once. After deleteData, addControlXmlFile
// returns false until reInitialize makes a new list.
bool ControlXmlManager::unload() { return clearData(); }

bool ControlXmlManager::deleteData() {
    if (!clearData()) {
        return false;
    }
    delete m_entries;
    m_entries = nullptr;
    return true;
}

// Takes ownership of the file on true; on false it stays with the caller. Equal numbers are not
// refused, and the lookups return the entry added first.
bool ControlXmlManager::addControlXmlFile(ControlXmlFile* file, unsigned int objectID, unsigned int mediaNum) {
    if (file == nullptr || m_entries == nullptr) {
        return false;
    }
    try {
        XmlDOMDocument* document = file->getDomData();
        if (document != nullptr) {
            // Replaces the file's path with the document's, which is why setControlXml sets the
            // base path after this call.
            file->setPath(document->getPath());
        }
        m_entries->push_back(Entry{file, objectID, mediaNum});
    } catch (...) {
        return false;
    }
    return true;
}

bool ControlXmlManager::removeControlXmlFile(unsigned int objectID, unsigned int mediaNum) {
    if (m_entries == nullptr) {
        return false;
    }
    for (auto it = m_entries->begin(); it != m_entries->end(); ++it) {
        if (it->objectID == objectID && it->mediaNum == mediaNum) {
            delete it->file;
            m_entries->erase(it);
            // Returns at once, because the erased iterator cannot be advanced.
            return true;
        }
    }
    return false;
}

// Ignores the medium: if the object is listed for several, the entry added first is returned.
ControlXmlFile* ControlXmlManager::getControlXmlFile(unsigned int objectID) {
    if (m_entries == nullptr) {
        return nullptr;
    }
    for (const Entry& entry : *m_entries) {
        if (entry.objectID == objectID) {
            return entry.file;
        }
    }
    return nullptr;
}

ControlXmlFile* ControlXmlManager::getControlXmlFile(unsigned int objectID, unsigned int mediaNum) {
    if (m_entries == nullptr) {
        return nullptr;
    }
    for (const Entry& entry : *m_entries) {
        if (entry.objectID == objectID && entry.mediaNum == mediaNum) {
            return entry.file;
        }
    }
    return nullptr;
}

std::string ControlXmlManager::workFolder() {
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    return CommonFunction::getJoinPath(workArea.getProperties().getProperty("WorkPath").toString(), "WORK");
}

// Stops at the first failure; caches written before it remain.
bool ControlXmlManager::serialize() {
    if (m_entries == nullptr || m_entries->empty()) {
        return true;
    }
    // Caches are written only inside the work folder: never beside a medium.
    const std::string folder = workFolder();
    for (Entry& entry : *m_entries) {
        // A document kept on disk or read from a cache is on disk already.
        if (entry.file->isOnDisk()) {
            continue;
        }
        // Cannot trigger a load from disk, since files on disk were passed over above.
        XmlDOMDocument* document = entry.file->getDomData();
        if (document == nullptr) {
            continue;
        }
        if (isCacheExtension(FileInfoGetter::getExt(document->getPath()))) {
            continue;
        }
        if (!entry.file->serialize()) {
            CommonFunction::errorLogging("オブジェクトのシリアライズに失敗しました。");
            return false;
        }
        // The extension is added, not swapped: "a.xml" becomes "a.xml.DCXML", from which the
        // source path can be recovered.
        const std::string cache = entry.file->getPath() + kCacheExtension;
        // The folder test comes first, so a path outside is not written to.
        if (!rz::liesInside(cache, folder) || !document->save(cache, true)) {
            CommonFunction::errorLogging(formatString("%sのシリアライズに失敗しました。", cache.c_str()));
            return false;
        }
    }
    return true;
}

size_t ControlXmlManager::keepDocumentsOnDisk() {
    if (m_entries == nullptr) {
        return 0;
    }
    const std::string folder = workFolder();
    // a document that holds records of another file stays, and so does that file
    std::set<const void*> shared;
    std::set<const ControlXmlFile*> linking;
    // The links of the whole list are gathered before the first document is released. If file A
    // holds a record inside B's document, A goes into linking and B's document into shared, and
    // both stay in memory.
    for (const Entry& entry : *m_entries) {
        const std::vector<const void*> foreign = entry.file->foreignDocuments();
        if (foreign.empty()) continue;
        shared.insert(foreign.begin(), foreign.end());
        linking.insert(entry.file);
    }
    size_t kept = 0;
    for (Entry& entry : *m_entries) {
        ControlXmlFile& file = *entry.file;
        if (file.isOnDisk() || linking.count(&file) != 0 || shared.count(file.documentIdentity()) != 0) {
            continue;
        }
        XmlDOMDocument* document = file.getDomData();
        if (document == nullptr || isCacheExtension(FileInfoGetter::getExt(document->getPath()))) {
            continue;
        }
        const std::string cache = file.getPath() + kCacheExtension;
        // what cannot be written stays in memory for the save, which reports it
        if (rz::liesInside(cache, folder) && file.keepOnDisk(cache)) {
            ++kept;
        }
    }
    return kept;
}

bool ControlXmlManager::deserialize() { return serachCtrlFile(workFolder()); }

bool ControlXmlManager::serachCtrlFile(const std::string& folder) {
    bool restoreFailed = false;
    return searchFolder(folder, 0, restoreFailed) && !restoreFailed;
}

// False when the folder cannot be listed. A cache that cannot be restored stops the whole
// search (restoreFailed), not only its own folder's.
bool ControlXmlManager::searchFolder(const std::string& folder, int depth, bool& restoreFailed) {
    std::vector<rz::FolderEntry> entries;
    // The starting folder has depth 0, so folders down to depth 64 are listed.
    if (depth > kMaxSearchDepth || !rz::listFolder(folder, entries)) {
        return false;
    }
    for (const rz::FolderEntry& entry : entries) {
        const std::string path = CommonFunction::getJoinPath(folder, entry.name);
        if (entry.folder) {
            // The result is ignored on purpose of the search going on: a subfolder that cannot be
            // listed is passed over, while a failed restore still arrives through restoreFailed.
            searchFolder(path, depth + 1, restoreFailed);
        } else if (isCacheExtension(rz::extension(entry.name)) && !setControlXml(path)) {
            restoreFailed = true;
        }
        if (restoreFailed) {
            // True here means that the folder could be listed; serachCtrlFile turns the flag into
            // the failure.
            return true;
        }
    }
    return true;
}

// Restores one cache: loads it, registers a file for it and links its records to their objects.
// Failures are logged under the source path, not the cache path.
bool ControlXmlManager::setControlXml(const std::string& cachePath) {
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    std::string basePath =
        cachePath.size() >= kCacheExtensionLength ? cachePath.substr(0, cachePath.size() - kCacheExtensionLength) : "";
    const std::string failed = formatString("%sのデシリアライズに失敗しました。", basePath.c_str());

    std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
    if (!document || !document->load(cachePath, false)) {
        CommonFunction::errorLogging(failed);
        return false;
    }
    auto* file = new ControlXmlFile();
    file->setDomData(document.release());
    const unsigned int mediaNum = getMediaNum(basePath);
    const unsigned int objectID = workArea.getObjectID(mediaNum, basePath);
    if (!addControlXmlFile(file, objectID, mediaNum)) {
        // The file was not taken over, so it is still this method's to delete, along with its
        // document.
        delete file;
        CommonFunction::errorLogging(failed);
        return false;
    }
    bool linked = false;
    try {
        linked = file->deserialize();
    } catch (...) {
        linked = false;
    }
    if (!linked) {
        CommonFunction::errorLogging(failed);
        // The manager owns the file by now, so it is removed through the list instead of deleted
        // directly.
        removeControlXmlFile(objectID, mediaNum);
        return false;
    }
    // Without this the path set during registration would remain, and names built from it would
    // not start from the source path.
    file->setPath(basePath);
    return true;
}

// Reads the number from the first folder name below the work folder, after its first four
// characters. With the work folder "/w/WORK", "/w/WORK/ABCD0012/a.xml" gives the name "ABCD0012"
// and the number 12. The result is 0 for a path outside, a name of four characters or fewer, or
// one without digits at that place.
unsigned int ControlXmlManager::getMediaNum(const std::string& path) {
    const std::string folder = workFolder();
    const size_t n = folder.size();
    // The length test keeps path[n] in range, and the slash test keeps out a neighbour such as
    // "/w/WORK2". The comparison is case-sensitive.
    if (path.size() <= n + 1 || path.compare(0, n, folder) != 0 || path[n] != '/') {
        return 0;
    }
    const size_t end = path.find('/', n + 1);
    const std::string name = path.substr(n + 1, end == std::string::npos ? std::string::npos : end - (n + 1));
    if (name.size() <= 4) {
        return 0;
    }
    return static_cast<unsigned int>(std::strtoul(name.c_str() + 4, nullptr, 10));
}
