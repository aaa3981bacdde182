#include <brume/BrumeException.h>
#include <brume/IMaster.h>
#include <brume/MasterDataEx.h>

#include <quenta/XmlDocumentFactory.h>

#include <win32/fileapi.h>

#include <list>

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

const XMLERROR_TYPE& IMaster::getLoadError() const { return m_loadError; }

void IMaster::setPlainAppends(bool plain) { m_plainAppends = plain; }

bool IMaster::hasPlainAppends() const { return m_plainAppends; }

bool IMaster::loadPlain(const std::string& path) {
    m_plainAppends = true;
    const std::string stamp = rz::fileStamp(path);
    if (m_loaded && m_document && !stamp.empty() && path == m_plainFrom && stamp == m_plainStamp) {
        m_records = std::make_shared<RecordList>();
        return true;
    }
    if (!load(path, false)) return false;
    m_plainFrom = path;
    m_plainStamp = stamp;
    return true;
}

XmlDOMDocument& IMaster::getMasterDocument() {
    if (!m_document) throw BrumeException();
    return *m_document;
}

void IMaster::setPath(const std::string& path) { m_path = path; }
