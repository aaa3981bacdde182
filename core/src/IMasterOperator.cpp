#include <brume/BrumeException.h>
#include <brume/IMaster.h>
#include <brume/IMasterOperator.h>
#include <brume/MasterDataEx.h>

#include <quenta/XmlDOMDocument.h>
#include <quenta/Xcs270XmlDocument.h>

#include <algorithm>
#include <memory>
#include <mutex>

IMasterOperator::IMasterOperator(IMaster* master, unsigned int masterNo, bool editable)
    : m_masterNo(masterNo),
      m_pMaster(master),
      m_bEditable(editable) {
    if (!master || !master->isLoad() || master->getType().masterID != masterNo) throw BrumeException();
    if (editable && !master->getLock(this)) throw BrumeException();
}

IMasterOperator::IMasterOperator(const IMasterOperator& other) = default;

IMasterOperator::~IMasterOperator() {
    m_pMaster->unLock(this);
    m_targetList.reset();
    m_targetDocument.reset();
}

bool IMasterOperator::initData() { return findTarget(); }

std::vector<MasterDataEx*>& IMasterOperator::records() const { return m_pMaster->m_records->records; }

const std::vector<MasterDataEx*>& IMasterOperator::currentRecords() const { return records(); }

Xcs270XmlNodeList& IMasterOperator::targets() const {
    if (!m_targetList) throw BrumeException();
    if (m_targetDocument != m_pMaster->m_document) {
        // The master has loaded another document (or lost it): collect again from what it holds.
        if (!const_cast<IMasterOperator*>(this)->findTarget() || !m_targetList) throw BrumeException();
    }
    return *m_targetList;
}

MasterData IMasterOperator::indexOf(unsigned int i) {
    Xcs270XmlNodeList& list = targets();
    std::vector<MasterDataEx*>& recs = records();
    if (i == 0 || i > recs.size()) throw BrumeException();
    if (plain()) return MasterData(m_bEditable, Xcs270XmlNode(), recs[i - 1]);
    return MasterData(m_bEditable, elementAt(list, recs, i), recs[i - 1]);
}

// A freed record's address may come back for a new record at the same place: every edit drops
// the elements taken, rather than trusting the records' addresses alone, and counts as a change.
void IMasterOperator::forgetElements() {
    IMaster::RecordList& shared = *m_pMaster->m_records;
    ++shared.changes;
    shared.elements.clear();
    shared.elementRecords.clear();
    shared.elementsTarget.clear();
}

Xcs270XmlNode IMasterOperator::elementAt(Xcs270XmlNodeList& list, const std::vector<MasterDataEx*>& recs,
                                         unsigned int i) {
    IMaster::RecordList& shared = *m_pMaster->m_records;
    std::lock_guard<std::mutex> lock(shared.collecting);
    if (shared.elementsTarget != m_targetName || shared.elementRecords.size() != recs.size() ||
        shared.elementRecords[i - 1] != recs[i - 1]) {
        forgetElements();
        std::vector<Xcs270XmlNode> all = targetElements();
        // the list and the records disagree: answer from the list alone
        if (all.empty() || all.size() - 1 != recs.size()) return list.item(static_cast<int>(i));
        shared.elements.assign(all.begin() + 1, all.end());
        shared.elementRecords.assign(recs.begin(), recs.end());
        shared.elementsTarget = m_targetName;
    }
    return shared.elements[i - 1];
}

unsigned int IMasterOperator::getIndexByData(const MasterData& data) {
    if (!m_targetList) return 0;
    const unsigned int count = getCount();
    for (unsigned int i = 1; i <= count; ++i) {
        if (indexOf(i) == data) return i;
    }
    return 0;
}

unsigned int IMasterOperator::getCount() const {
    targets();
    return static_cast<unsigned int>(records().size());
}

unsigned int IMasterOperator::dataPosUp(MasterData&) { return 0; }

unsigned int IMasterOperator::dataPosDown(MasterData&) { return 0; }

XmlDOMDocument& IMasterOperator::getMasterDocument() const { return m_pMaster->getMasterDocument(); }

bool IMasterOperator::findTarget() {
    if (m_targetName.empty()) return false;
    m_targetList.reset();
    m_example = Xcs270XmlNode();

    std::shared_ptr<XmlDOMDocument> document = m_pMaster->m_document;
    if (document != m_targetDocument) m_plainTemplate.reset();
    m_targetDocument.reset();
    std::shared_ptr<Xcs270XmlNodeList> list(createTargetList());
    if (!list || list->item(0).isNull()) return false;
    Xcs270XmlNode example = list->item(0).getParentNode();
    if (example.isNull() || example.getValue() != "example") return false;
    m_targetDocument = document;
    m_targetList = list;
    m_example = list->item(0);

    std::vector<MasterDataEx*>& recs = records();
    std::lock_guard<std::mutex> lock(m_pMaster->m_records->collecting);
    if (!recs.empty()) return true;
    // The list's elements in one walk (a deep list steps slowly), known in order at once.
    std::vector<Xcs270XmlNode> all = targetElements();
    if (plain()) {
        // copies of the document's records: no edit reaches the document
        for (size_t i = 1; i < all.size(); ++i) recs.push_back(plainCopyOf(all[i]));
        forgetElements();
        return true;
    }
    for (size_t i = 1; i < all.size(); ++i) {
        auto* record = new MasterDataEx();
        recs.push_back(record);
        record->setData(all[i]);
    }
    forgetElements();
    if (!recs.empty()) {
        IMaster::RecordList& shared = *m_pMaster->m_records;
        shared.elements.assign(all.begin() + 1, all.end());
        shared.elementRecords.assign(recs.begin(), recs.end());
        shared.elementsTarget = m_targetName;
    }
    return true;
}

std::vector<Xcs270XmlNode> IMasterOperator::targetElements() const {
    return getMasterDocument().getDocument().elementsNamed(m_targetName);
}

Xcs270XmlNodeList* IMasterOperator::createTargetList() {
    return new Xcs270XmlNodeList(getMasterDocument().getDocument().getElementsByTagName(m_targetName));
}

bool IMasterOperator::isEditable() const { return m_bEditable; }

void IMasterOperator::requireEditable() const {
    if (!m_bEditable) throw BrumeException();
}

// A record to insert must have an element of this master's document and its own list.
void IMasterOperator::requireInsertable(const MasterData& data) const {
    if (data.m_element.isNull() || !data.m_pExtension) throw BrumeException();
    if (data.m_element.getOwner() != getMasterDocument().getDocument()) throw BrumeException();
}

void IMasterOperator::eraseRecord(std::vector<MasterDataEx*>& list, const MasterDataEx* record) {
    list.erase(std::remove(list.begin(), list.end(), record), list.end());
}

bool IMasterOperator::elementsKnown(const std::vector<MasterDataEx*>& recs) const {
    const IMaster::RecordList& shared = *m_pMaster->m_records;
    return !recs.empty() && shared.elementsTarget == m_targetName && shared.elementRecords.size() == recs.size() &&
           shared.elementRecords.front() == recs.front() && shared.elementRecords.back() == recs.back();
}

bool IMasterOperator::removeData(unsigned int i) {
    if (!m_targetList || !m_bEditable || i == 0) throw BrumeException();
    if (plain()) return removePlain(i);
    Xcs270XmlNodeList& list = targets();
    std::vector<MasterDataEx*>& recs = records();
    if (i > recs.size()) return false;
    // the elements known in order answer without a walk of the document, and stay known
    Xcs270XmlNode element = elementAt(list, recs, i);
    if (element.isNull()) return false;
    IMaster::RecordList& shared = *m_pMaster->m_records;
    const bool known = elementsKnown(recs) && shared.elementRecords[i - 1] == recs[i - 1];
    element.getParentNode().removeChild(element);
    if (known) {
        shared.elements.erase(shared.elements.begin() + (i - 1));
        shared.elementRecords.erase(shared.elementRecords.begin() + (i - 1));
    } else {
        forgetElements();
    }
    MasterDataEx* record = recs[i - 1];
    recs.erase(recs.begin() + (i - 1));
    delete record;
    ++shared.changes;
    if (recs.empty()) forgetElements();
    return findTarget();
}

Xcs270XmlNode IMasterOperator::createDataByExample() {
    Xcs270XmlNodeList& list = targets();
    // the example found with the list, while it stays in its place
    const Xcs270XmlNode example = !m_example.isNull() && !m_example.getParentNode().isNull() ? m_example : list.item(0);
    Xcs270XmlNode copy = example.cloneNode(true);
    for (Xcs270XmlNode child = copy.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        Xcs270XmlNode first = child.getFirstChild();
        if (!first.isNull()) child.removeChild(first);
    }
    return copy;
}

namespace {
// Appends a record element at the end of the records: beside the last record (`last` when it is
// known, else the list's last), or, while there is none, as the last child of the "example"
// element's parent.
void placeAtEnd(Xcs270XmlNodeList& list, Xcs270XmlNode element, const Xcs270XmlNode& last) {
    if (!last.isNull()) {
        last.getParentNode().appendChild(element);
        return;
    }
    const int length = list.getLength();
    if (length <= 1) {
        list.item(0).getParentNode().getParentNode().appendChild(element);
    } else {
        list.item(length - 1).getParentNode().appendChild(element);
    }
}
}  // namespace

MasterData IMasterOperator::appendData() {
    requireEditable();
    Xcs270XmlNodeList& list = targets();
    if (plain()) {
        MasterDataEx* record = newPlainRecord();
        forgetElements();
        records().push_back(record);
        return MasterData(m_bEditable, Xcs270XmlNode(), record);
    }
    Xcs270XmlNode element = createDataByExample();
    const bool collectsNew = records().empty();
    // Counting the live list walks the whole document after every change: with every record's
    // element known in order, the last one is at hand and the new record extends what is known,
    // so that appending many records stays linear.
    IMaster::RecordList& shared = *m_pMaster->m_records;
    Xcs270XmlNode last;
    std::vector<Xcs270XmlNode> known;
    std::vector<const MasterDataEx*> knownRecords;
    if (!collectsNew) {
        std::vector<MasterDataEx*>& before = records();
        Xcs270XmlNode found = elementAt(list, before, static_cast<unsigned int>(before.size()));
        if (shared.elementsTarget == m_targetName && shared.elementRecords.size() == before.size()) {
            last = found;
            // taken over, not copied: one append is a constant amount of work
            known.swap(shared.elements);
            knownRecords.swap(shared.elementRecords);
        }
    }
    forgetElements();
    placeAtEnd(list, element, last);
    // the live list already shows the new element; a search again is needed only to collect
    // the records of a master that had none
    if (collectsNew && !findTarget()) throw BrumeException();
    std::vector<MasterDataEx*>& recs = records();
    MasterDataEx* record = nullptr;
    if (collectsNew && !recs.empty()) {
        record = recs.back();
    } else {
        record = new MasterDataEx();
        recs.push_back(record);
        record->setData(element);
    }
    if (!known.empty()) {
        known.push_back(element);
        knownRecords.push_back(record);
        shared.elements = std::move(known);
        shared.elementRecords = std::move(knownRecords);
        shared.elementsTarget = m_targetName;
    }
    return MasterData(m_bEditable, element, record);
}

MasterData IMasterOperator::appendData(MasterData& data) {
    requireEditable();
    if (plain()) return appendPlain(data);
    requireInsertable(data);
    Xcs270XmlNodeList& list = targets();
    const bool collectsNew = records().empty();
    // With every record's element known in order, the record moves to the end without a walk of
    // the document, and what is known moves with it.
    IMaster::RecordList& shared = *m_pMaster->m_records;
    Xcs270XmlNode last;
    bool keep = false;
    if (!collectsNew) {
        std::vector<MasterDataEx*>& before = records();
        elementAt(list, before, static_cast<unsigned int>(before.size()));
        if (elementsKnown(before)) {
            last = shared.elements.back();
            const auto at = std::find(shared.elementRecords.begin(), shared.elementRecords.end(), data.m_pExtension);
            if (at != shared.elementRecords.end()) {
                const auto place = at - shared.elementRecords.begin();
                keep = shared.elements[static_cast<size_t>(place)] == data.m_element;
                if (keep) {
                    shared.elements.erase(shared.elements.begin() + place);
                    shared.elementRecords.erase(at);
                }
            } else {
                keep =
                    std::find(shared.elements.begin(), shared.elements.end(), data.m_element) == shared.elements.end();
            }
        }
    }
    if (!keep) forgetElements();
    ++shared.changes;
    placeAtEnd(list, data.m_element, last);
    if (collectsNew && !findTarget()) throw BrumeException();
    std::vector<MasterDataEx*>& recs = records();
    if (collectsNew && !recs.empty() && recs.back() != data.m_pExtension) {
        // The search made an entry for the element; the record's own list takes its place.
        delete recs.back();
        recs.pop_back();
    }
    eraseRecord(recs, data.m_pExtension);
    recs.push_back(data.m_pExtension);
    if (keep) {
        shared.elements.push_back(data.m_element);
        shared.elementRecords.push_back(data.m_pExtension);
        if (shared.elementRecords.size() != recs.size()) forgetElements();
    }
    data.passOwnershipToMaster();
    return MasterData(m_bEditable, data.m_element, data.m_pExtension);
}

MasterData IMasterOperator::insertNextTo(MasterData& newData, MasterData& refData, bool after) {
    requireEditable();
    if (plain()) return insertPlainNextTo(newData, refData, after);
    const unsigned int k = getIndexByData(refData);
    if (k == 0) throw BrumeException();
    requireInsertable(newData);
    std::vector<MasterDataEx*>& recs = records();
    MasterDataEx* reference = recs[k - 1];
    Xcs270XmlNode element = targets().item(static_cast<int>(k));
    if (newData.m_pExtension == reference || newData.m_element == element) {
        return MasterData(newData.m_bEditable, newData.m_element, newData.m_pExtension);
    }

    forgetElements();
    Xcs270XmlNode parent = element.getParentNode();
    if (!after) {
        parent.insertBefore(newData.m_element, element);
    } else {
        Xcs270XmlNode next = element.getNextSibling();
        if (next.isNull()) {
            parent.appendChild(newData.m_element);
        } else {
            parent.insertBefore(newData.m_element, next);
        }
    }
    // A record that already belongs to the master moves: its entry moves with its element.
    eraseRecord(recs, newData.m_pExtension);
    auto at = std::find(recs.begin(), recs.end(), reference);
    if (after) ++at;
    recs.insert(at, newData.m_pExtension);
    newData.passOwnershipToMaster();
    return MasterData(newData.m_bEditable, newData.m_element, newData.m_pExtension);
}

MasterData IMasterOperator::insertBeforeData(MasterData& newData, MasterData& refData) {
    return insertNextTo(newData, refData, false);
}

MasterData IMasterOperator::insertAfterData(MasterData& newData, MasterData& refData) {
    return insertNextTo(newData, refData, true);
}

MasterData IMasterOperator::importData(MasterData& data) {
    if (data.isPlain()) {
        // a record without an element stays one: only a master that keeps such records takes it
        if (!plain()) throw BrumeException();
        auto* record = new MasterDataEx(*data.m_pExtension);
        MasterData imported(data.m_bEditable, Xcs270XmlNode(), nullptr);
        imported.adoptNewExtension(record);
        return imported;
    }
    if (data.m_element.isNull() || !data.m_pExtension) throw BrumeException();
    Xcs270XmlNode node = getMasterDocument().getDocument().importNode(data.m_element, true);
    auto* record = new MasterDataEx(*data.m_pExtension);
    record->m_element = node;
    MasterData imported(data.m_bEditable, node, nullptr);
    imported.adoptNewExtension(record);
    return imported;
}

std::string IMasterOperator::getMasterPath() const { return m_pMaster->getPath(); }

IMaster& IMasterOperator::getMaster() const { return *m_pMaster; }

std::string& IMasterOperator::getTargetName() { return m_targetName; }

void IMasterOperator::setTargetName(const std::string& name) { m_targetName = name; }

bool IMasterOperator::plain() const { return m_pMaster->m_plainAppends; }

MasterDataEx* IMasterOperator::plainCopyOf(const Xcs270XmlNode& element, bool emptied) {
    // placed pair by pair as MasterDataEx::setData places them, each with its attributes
    auto* made = new MasterDataEx();
    made->m_plain = true;
    for (Xcs270XmlNode child = element.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() != Xcs270XmlNode::ELEMENT_NODE) continue;
        // an emptied parameter has lost its first child, as createDataByExample empties it
        Xcs270XmlNode text = child.getFirstChild();
        if (emptied && !text.isNull()) text = text.getNextSibling();
        const auto pair = made->insertParam(child.getValue(), text.isNull() ? std::string() : text.getValue());
        std::vector<std::pair<std::string, std::string>> attributes = child.getAttributes();
        pair->attributes = std::move(attributes);
    }
    return made;
}

MasterDataEx* IMasterOperator::newPlainRecord() {
    if (!m_plainTemplate) {
        // read from the example in place: a copy of it would stay in the document, which other
        // masters may share
        const Xcs270XmlNode example =
            !m_example.isNull() && !m_example.getParentNode().isNull() ? m_example : targets().item(0);
        m_plainTemplate.reset(plainCopyOf(example, true));
    }
    return new MasterDataEx(*m_plainTemplate);
}

void IMasterOperator::makePlain(MasterData& data) {
    if (data.isPlain()) return;
    MasterDataEx* record = data.m_pExtension;
    // the list stands for the record from now on, read again from the element with its
    // attributes (the pairs keep their places when the lists are swapped)
    std::unique_ptr<MasterDataEx> read(plainCopyOf(data.m_element));
    record->m_params.swap(read->m_params);
    record->m_layout = read->m_layout;
    record->m_element = Xcs270XmlNode();
    record->m_plain = true;
}

bool IMasterOperator::placeablePlain(const MasterData& data) const {
    const std::vector<MasterDataEx*>& recs = records();
    if (std::find(recs.begin(), recs.end(), data.m_pExtension) != recs.end()) return true;
    return data.m_newExtensionInserted && !*data.m_newExtensionInserted &&
           data.m_newExtension.get() == data.m_pExtension;
}

MasterData IMasterOperator::appendPlain(MasterData& data) {
    targets();
    MasterDataEx* record = data.m_pExtension;
    if (data.isPlain()) {
        if (!placeablePlain(data)) throw BrumeException();
    } else {
        // a record made from the template: its list becomes the record, its element stays out
        requireInsertable(data);
        makePlain(data);
    }
    forgetElements();
    std::vector<MasterDataEx*>& recs = records();
    eraseRecord(recs, record);
    recs.push_back(record);
    data.passOwnershipToMaster();
    return MasterData(m_bEditable, Xcs270XmlNode(), record);
}

MasterData IMasterOperator::insertPlainNextTo(MasterData& newData, MasterData& refData, bool after) {
    const unsigned int k = getIndexByData(refData);
    if (k == 0) throw BrumeException();
    const bool newPlain = newData.isPlain();
    if (newPlain) {
        if (!placeablePlain(newData)) throw BrumeException();
    } else {
        requireInsertable(newData);
    }
    std::vector<MasterDataEx*>& recs = records();
    MasterDataEx* reference = recs[k - 1];
    if (newData.m_pExtension == reference) return MasterData(newData.m_bEditable, Xcs270XmlNode(), reference);
    forgetElements();
    if (!newPlain) makePlain(newData);
    eraseRecord(recs, newData.m_pExtension);
    auto at = std::find(recs.begin(), recs.end(), reference);
    if (after) ++at;
    recs.insert(at, newData.m_pExtension);
    newData.passOwnershipToMaster();
    return MasterData(newData.m_bEditable, Xcs270XmlNode(), newData.m_pExtension);
}

bool IMasterOperator::removePlain(unsigned int i) {
    targets();
    std::vector<MasterDataEx*>& recs = records();
    if (i > recs.size()) return false;
    MasterDataEx* record = recs[i - 1];
    forgetElements();
    recs.erase(recs.begin() + (i - 1));
    delete record;
    // every record is plain: the document is as it was, and no search is needed again
    return true;
}
