#include <brume/BrumeException.h>
#include <brume/IMaster.h>
#include <brume/MasterDataEx.h>

#include <quenta/XmlDocumentFactory.h>

#include <win32/fileapi.h>

#include <list>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

IMaster::RecordList::~RecordList() {
    for (MasterDataEx* record : records) delete record;
}

IMaster::IMaster(MASTER_TYPE type)
    : m_lockHolder(std::make_shared<IMasterOperator*>(nullptr)),
      m_type(type),
      m_loaded(false),
      m_records(std::make_shared<RecordList>()) {}

IMaster::IMaster(const IMaster& other) = default;

IMaster& IMaster::operator=(const IMaster& other) = default;

IMaster::~IMaster() {
    // The records hold handles into the document: let them go first.
    m_records.reset();
    m_document.reset();
}

bool IMaster::load(const std::string& path, bool keepPath) {
    m_plainFrom.clear();
    m_plainStamp.clear();
    if (m_document) {
        if (keepPath) m_path.clear();
        m_document.reset();
    }
    // Records collected from a former document would point into it: start a new list, which
    // the operators fill again on their next search.
    m_records = std::make_shared<RecordList>();
    m_loadError = XMLERROR_TYPE();

    std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
    std::list<XMLERROR_TYPE> errors;
    if (!document || !document->load(path, &errors, false)) {
        m_loaded = false;
        if (!errors.empty()) m_loadError = errors.front();
        return false;
    }
    m_document = std::shared_ptr<XmlDOMDocument>(document.release());
    if (keepPath) m_path = path;
    m_loaded = true;
    return true;
}

bool IMaster::save() {
    if (m_path.empty() || !m_document) return false;
    // the document does not hold plain records: a save would lose them
    for (const MasterDataEx* record : m_records->records) {
        if (record->isPlainRecord()) return false;
    }
    SetFileAttributesA(m_path.c_str(), FILE_ATTRIBUTE_NORMAL);
    return m_document->save(m_path, true);
}

std::string& IMaster::getPath() { return m_path; }

MASTER_TYPE IMaster::getType() const { return m_type; }

bool IMaster::isLoad() { return m_loaded; }

bool IMaster::getLock(IMasterOperator* op) {
    if (*m_lockHolder == nullptr) {
        *m_lockHolder = op;
        return true;
    }
    return *m_lockHolder == op;
}

bool IMaster::unLock(IMasterOperator* op) {
    if (*m_lockHolder != op) return false;
    *m_lockHolder = nullptr;
    return true;
}

bool IMaster::isData() { return !m_records->records.empty(); }

std::weak_ptr<const void> IMaster::recordListHandle() const { return m_records; }

unsigned long IMaster::recordChanges() const { return m_records->changes; }

const XMLERROR_TYPE& IMaster::getLoadError() const { return m_loadError; }

void IMaster::setPlainAppends(bool plain) { m_plainAppends = plain; }

bool IMaster::hasPlainAppends() const { return m_plainAppends; }

namespace {

// The documents read by plain loads, by thread and file, with the file's stamp when read. Only
// plain masters hold them, and no edit of a plain master reaches its document, so a master that
// loads the same unchanged file plain takes the document as it is instead of parsing the file
// again (a builder's working copy is a new master at every build). Per thread: a search of a
// document keeps lists in it, which two threads must not do at once. Never freed: the documents
// are small (view masters), and none is deleted while the process ends.
struct PlainDocument {
    std::string stamp;
    std::shared_ptr<XmlDOMDocument> document;
};
using PlainDocuments = std::map<std::pair<std::thread::id, std::string>, PlainDocument>;

std::mutex g_plainMutex;

PlainDocuments& plainDocuments() {
    static auto* documents = new PlainDocuments();
    return *documents;
}

}  // namespace

bool IMaster::loadPlain(const std::string& path) {
    m_plainAppends = true;
    const std::string stamp = rz::fileStamp(path);
    if (m_loaded && m_document && !stamp.empty() && path == m_plainFrom && stamp == m_plainStamp) {
        m_records = std::make_shared<RecordList>();
        return true;
    }
    const auto key = std::make_pair(std::this_thread::get_id(), path);
    if (!stamp.empty()) {
        std::shared_ptr<XmlDOMDocument> read;
        {
            std::lock_guard<std::mutex> lock(g_plainMutex);
            const auto known = plainDocuments().find(key);
            if (known != plainDocuments().end() && known->second.stamp == stamp) read = known->second.document;
        }
        if (read) {
            // the records of the former document go before it does
            m_records = std::make_shared<RecordList>();
            m_document = std::move(read);
            m_loadError = XMLERROR_TYPE();
            m_loaded = true;
            m_plainFrom = path;
            m_plainStamp = stamp;
            return true;
        }
    }
    if (!load(path, false)) return false;
    m_plainFrom = path;
    m_plainStamp = stamp;
    if (!stamp.empty()) {
        std::lock_guard<std::mutex> lock(g_plainMutex);
        plainDocuments()[key] = PlainDocument{stamp, m_document};
    }
    return true;
}

XmlDOMDocument& IMaster::getMasterDocument() {
    if (!m_document) throw BrumeException();
    return *m_document;
}

void IMaster::setPath(const std::string& path) { m_path = path; }
