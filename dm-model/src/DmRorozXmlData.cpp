/*
 * Keeps one ordering-document record as an XML document whose layout comes from a schema master
 * and whose values callers read and write by item name. The section type has to be set before
 * initData, which looks the master up, replaces the document and fills it with the section's
 * defaults. Access by name goes to the document's own search, while access by name and index picks
 * one repeated element and works on its direct children. The setRepeatData forms read a list,
 * change one entry and write the list back.
 */
#include <brume/ManagerAccess.h>

#include <tholm/DmRorozXmlData.h>
#include <tholm/DmSchemaMasterManager.h>

#include <garnox/RorozNumbers.h>
#include <garnox/SchemaMaster.h>
#include <garnox/SchemaMasterManager.h>
#include <garnox/SchemaMasterOperator.h>
#include <garnox/XmlDataRoleFields.h>

#include <brume/BrumeException.h>

#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>

#include <climits>
#include <set>
#include <utility>
#include <vector>

namespace {
// The special number of the item whose value is the schema master's version.
constexpr unsigned int kSpecialVersion = 4;

// Only the first child counts: an element without children gives an empty string, and text split
// over several nodes is not joined.
std::string textOf(const Xcs270XmlNode& element) {
    const Xcs270XmlNode first = element.getFirstChild();
    return first.isNull() ? std::string() : first.getValue();
}

bool isElementNamed(const Xcs270XmlNode& node, const std::string& name) {
    return node.getNodeType() == Xcs270XmlNode::ELEMENT_NODE && node.getValue() == name;
}

// Replaces the value at `position`, when the list has one.
void replaceAt(std::list<std::string>& values, int position, const std::string& value) {
    if (position < 0) {
        return;
    }
    int at = 0;
    for (auto& entry : values) {
        if (at++ == position) {
            entry = value;
            return;
        }
    }
}

// A value for an item that the record does not hold yet goes where the schema has the item: below
// the first element of its parent item, before the first sibling that the schema puts after it,
// so that a file written from the record keeps the DTD's order. False when the schema does not
// place the item (the caller then adds it as before).
bool insertAsDeclared(SchemaMaster* master, XmlDOMDocument* document, const std::string& name,
                      const std::string& value) {
    if (master == nullptr || document == nullptr || !document->isLoaded()) {
        return false;
    }
    SchemaMasterOperator schema(master, false);
    std::vector<MasterData> records;
    if (!schema.initData() || schema.getSection(0, records) == 0) {
        return false;
    }
    // Attribute records have no order among child elements and may share a name with one, so both
    // passes below leave them out.
    auto isElementRecord = [](const MasterData& record) {
        return record.getParam(SchemaMasterOperator::SCM_ATTRIBUTE).toUInt() != 1;
    };
    std::string parent;
    for (const MasterData& record : records) {
        if (isElementRecord(record) && record.getParam(SchemaMasterOperator::SCM_NAME).toString() == name) {
            parent = record.getParam(SchemaMasterOperator::SCM_PARENTNAME).toString();
            break;
        }
    }
    // An empty parent covers both an item the schema does not list and one listed without a
    // parent; "*" names no single place.
    if (parent.empty() || parent == "*") {
        return false;
    }
    // Names the schema lists behind the item under the same parent. With A, B, C, D declared and B
    // to be added, the set is C and D; a record holding A and D then gets B before D.
    std::set<std::string> after;
    bool past = false;
    for (const MasterData& record : records) {
        if (!isElementRecord(record) || record.getParam(SchemaMasterOperator::SCM_PARENTNAME).toString() != parent) {
            continue;
        }
        const std::string sibling = record.getParam(SchemaMasterOperator::SCM_NAME).toString();
        if (past) {
            after.insert(sibling);
        } else if (sibling == name) {
            past = true;
        }
    }
    Xcs270XmlDocument& dom = document->getDocument();
    const Xcs270XmlNode root = dom.getDocumentElement();
    if (root.isNull()) {
        return false;
    }
    Xcs270XmlNode holder = root.getValue() == parent ? root : root.firstElementNamed(parent);
    if (holder.isNull()) {
        return false;
    }
    // Stays null when no later sibling is present; inserting before a null node appends at the
    // end, as DOM defines it.
    Xcs270XmlNode before;
    for (Xcs270XmlNode child = holder.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() == Xcs270XmlNode::ELEMENT_NODE && after.count(child.getValue()) != 0) {
            before = child;
            break;
        }
    }
    Xcs270XmlNode element = dom.createElement(name);
    element.appendChild(dom.createTextNode(value));
    holder.insertBefore(element, before);
    return true;
}

std::string valueAt(const std::list<std::string>& values, int position) {
    if (position < 0) {
        return std::string();
    }
    int at = 0;
    for (const auto& entry : values) {
        if (at++ == position) {
            return entry;
        }
    }
    return std::string();
}
}  // namespace

DmRorozXmlData::DmRorozXmlData(ROROZ_TYPE type, IRoroz* core)
    : IRorozCoreRole(type, core),
      m_sectionType(0),
      m_schemaMaster(nullptr),
      m_document(nullptr),
      m_ownsDocument(false) {}

DmRorozXmlData::DmRorozXmlData(ROROZ_TYPE type)
    : IRorozCoreRole(type), m_sectionType(0), m_schemaMaster(nullptr), m_document(nullptr), m_ownsDocument(false) {}

// Takes over the document and its ownership, then clears both in the source, whose destructor
// would otherwise delete a document now held here. The base part, section type, master pointer and
// key are copied and stay in the source.
DmRorozXmlData::DmRorozXmlData(DmRorozXmlData&& other) noexcept
    : IRorozCoreRole(other),
      m_sectionType(other.m_sectionType),
      m_schemaMaster(other.m_schemaMaster),
      m_schemaKey(other.m_schemaKey),
      m_document(other.m_document),
      m_ownsDocument(other.m_ownsDocument) {
    other.m_document = nullptr;
    other.m_ownsDocument = false;
}

DmRorozXmlData& DmRorozXmlData::operator=(DmRorozXmlData&& other) noexcept {
    if (this == &other) {
        return *this;
    }
    IRorozCoreRole::operator=(other);
    m_sectionType = other.m_sectionType;
    m_schemaMaster = other.m_schemaMaster;
    m_schemaKey = other.m_schemaKey;
    // When both objects point at one document, deleting it here would leave the pointer adopted
    // below dangling.
    if (m_document != other.m_document) {
        dropDocument();
    }
    m_document = other.m_document;
    m_ownsDocument = other.m_ownsDocument;
    other.m_document = nullptr;
    other.m_ownsDocument = false;
    return *this;
}

DmRorozXmlData::~DmRorozXmlData() {
    dropDocument();
}

void DmRorozXmlData::dropDocument() {
    if (m_ownsDocument) {
        delete m_document;
    }
    m_document = nullptr;
    m_ownsDocument = false;
}

// Only the section type and the schema key go out. The document's content is not among the fields,
// and deserialize leaves the current document as it stands.
bool DmRorozXmlData::writeFields(garnox::FieldSink& sink) {
    XmlDataRoleFields::write(sink, m_sectionType, m_schemaKey);
    return true;
}

bool DmRorozXmlData::deserialize(void* node) {
    XmlDataRoleFields::read(node, m_sectionType, m_schemaKey);
    return true;
}

// Asks the managers at each call, the ordering-documents one first, and stores the answer. A
// pointer given to setSchemaMaster is therefore replaced at the next call; the key and the roroz
// ID decide the result, which is null when neither manager gives a master.
SchemaMaster* DmRorozXmlData::getSchemaMaster() {
    const unsigned int rorozID = getType().rorozID;
    DmSchemaMasterManager& dm = brume::activeManager<DmSchemaMasterManager>(MANAGER_DM_SCHEMA_MASTER);
    m_schemaMaster = XmlDataRoleFields::askMaster(dm, m_schemaKey, rorozID);
    if (m_schemaMaster != nullptr) {
        return m_schemaMaster;
    }
    // a guideline of the delivered data also serves the ordering documents
    SchemaMasterManager& delivered = brume::activeManager<SchemaMasterManager>(MANAGER_SCHEMA_MASTER);
    m_schemaMaster = XmlDataRoleFields::askMaster(delivered, m_schemaKey, rorozID);
    return m_schemaMaster;
}

IMaster* DmRorozXmlData::getIMaster() {
    return getSchemaMaster();
}

void DmRorozXmlData::setSchemaMaster(SchemaMaster* master, const std::string& schemaKey) {
    m_schemaMaster = master;
    m_schemaKey = schemaKey;
}

// Throws when there is no document, whereas getXmlDataDocument returns null. Neither checks that
// the document is loaded, which hasDocument does.
XmlDOMDocument& DmRorozXmlData::getXmlDocument() {
    if (m_document == nullptr) {
        throw BrumeException();
    }
    return *m_document;
}

XmlDOMDocument* DmRorozXmlData::getXmlDataDocument() {
    return m_document;
}

bool DmRorozXmlData::hasDocument() {
    return m_document != nullptr && m_document->isLoaded();
}

bool DmRorozXmlData::initData() {
    // The new document is created before the old one is dropped, so an exception here leaves the
    // record unchanged.
    XmlDOMDocument* document = XmlDocumentFactory::createDocument();
    dropDocument();
    m_document = document;
    m_ownsDocument = true;
    // If the schema cannot be opened, false is returned but the new document stays in place and
    // the former values are gone.
    return createDefaultXml();
}

bool DmRorozXmlData::createDefaultXml() {
    SchemaMaster* master = getSchemaMaster();
    SchemaMasterOperator schema(master, false);
    if (!schema.initData()) {
        return false;
    }
    // the master is loaded (the operator refuses one that is not): its records are asked once
    createSectionXml(schema, master, m_sectionType, m_document);
    return true;
}

bool DmRorozXmlData::createSectionXml(SchemaMaster* master, unsigned int section, XmlDOMDocument* document) {
    if (master == nullptr || document == nullptr) {
        return false;
    }
    if (!master->isLoad() && !master->load(std::string(master->getPath()), true)) {
        return false;
    }
    SchemaMasterOperator schema(master, false);
    if (!schema.initData()) {
        return false;
    }
    return createSectionXml(schema, master, section, document);
}

bool DmRorozXmlData::createSectionXml(SchemaMasterOperator& schema, SchemaMaster* master, unsigned int section,
                                      XmlDOMDocument* document) {
    if (document == nullptr) {
        return false;
    }
    std::vector<MasterData> records;
    if (schema.getSection(section, records) == 0) {
        return false;
    }
    const MasterData& first = records.front();
    // The first record names the root: if it carries data it is taken as a child and its parent's
    // name is used, otherwise its own. A first record X under R gives root R with a nonzero data
    // type and root X with zero.
    const std::string rootName = first.getParam(SchemaMasterOperator::SCM_DATATYPE).toUInt() != 0
                                     ? first.getParam(SchemaMasterOperator::SCM_PARENTNAME).toString()
                                     : first.getParam(SchemaMasterOperator::SCM_NAME).toString();
    if (!document->createDocument(rootName)) {
        return false;
    }
    Xcs270XmlDocument& dom = document->getDocument();
    // A parent must come before its children in the records: a child is attached to an element
    // already in the document, and one whose parent is not found is skipped.
    for (const MasterData& record : records) {
        if (record.getParam(SchemaMasterOperator::SCM_SECTION).toUInt() != section) {
            continue;
        }
        const std::string name = record.getParam(SchemaMasterOperator::SCM_NAME);
        const std::string parentName = record.getParam(SchemaMasterOperator::SCM_PARENTNAME);
        // "*" stands for every element, as in the DOM's own search: the root comes first
        Xcs270XmlNode parent = parentName == "*" ? dom.getDocumentElement() : dom.firstElementNamed(parentName);
        if (record.getParam(SchemaMasterOperator::SCM_ATTRIBUTE).toUInt() == 1 && !parent.isNull()) {
            // The version attribute takes the master's own version in place of the schema's
            // default; without a master the default is used.
            const bool version = record.getParam(SchemaMasterOperator::SCM_SPECIAL).toUInt() == kSpecialVersion;
            parent.setAttribute(name, version && master != nullptr
                                          ? master->getVerData()
                                          : record.getParam(SchemaMasterOperator::SCM_DEFAULT).toString());
            continue;
        }
        // the root record has no parent: the document's root element stands for it
        if (parent.isNull()) {
            continue;
        }
        Xcs270XmlNode element = dom.createElement(name);
        parent.appendChild(element);
        // Items with a data type get a text node even when the default is empty; those of type
        // zero start without children, and later records can fill them.
        if (record.getParam(SchemaMasterOperator::SCM_DATATYPE).toUInt() != 0) {
            element.appendChild(dom.createTextNode(record.getParam(SchemaMasterOperator::SCM_DEFAULT)));
        }
    }
    return true;
}

bool DmRorozXmlData::setSectionType(unsigned int type) {
    m_sectionType = type;
    return true;
}

unsigned int DmRorozXmlData::getSectionType() { return m_sectionType; }

bool DmRorozXmlData::isMatchSection(unsigned int) { return true; }

Xcs270XmlNodeList DmRorozXmlData::elementsByTagName(const std::string& name) {
    if (!hasDocument()) {
        return Xcs270XmlNodeList();
    }
    return m_document->getDocument().getElementsByTagName(name);
}

Xcs270XmlNode DmRorozXmlData::recordElement(const std::string& name, unsigned int index) {
    // The list takes a signed index, so a larger value would turn negative in the cast. Indexes
    // start at zero, and one past the last match gives a null node, which the callers test for.
    if (!hasDocument() || index > static_cast<unsigned int>(INT_MAX)) {
        return Xcs270XmlNode();
    }
    return elementsByTagName(name).item(static_cast<int>(index));
}

// Failures and empty items look alike to the caller: no document, an exception and an empty value
// all give an empty string.
std::string DmRorozXmlData::getData(const std::string& name) {
    if (m_document == nullptr) {
        return std::string();
    }
    try {
        return m_document->getXmlData(name);
    } catch (...) {
        return std::string();
    }
}

std::vector<std::string> DmRorozXmlData::getData(const std::vector<std::string>& names) {
    if (m_document == nullptr) {
        // The result keeps one entry for each name even on failure, so callers can index it by the
        // position of the name.
        return std::vector<std::string>(names.size());
    }
    try {
        return m_document->getXmlData(names);
    } catch (...) {
        return std::vector<std::string>(names.size());
    }
}

// Finds the element once so that dataAt and setDataAt can use it without another search. initData
// replaces the document, after which an element obtained earlier no longer belongs to it.
Xcs270XmlNode DmRorozXmlData::dataElement(const std::string& name) {
    if (m_document == nullptr) {
        return Xcs270XmlNode();
    }
    try {
        return m_document->dataElement(name);
    } catch (...) {
        return Xcs270XmlNode();
    }
}

std::vector<Xcs270XmlNode> DmRorozXmlData::dataElements(const std::vector<std::string>& names) {
    if (m_document == nullptr) {
        return std::vector<Xcs270XmlNode>(names.size());
    }
    try {
        return m_document->dataElements(names);
    } catch (...) {
        return std::vector<Xcs270XmlNode>(names.size());
    }
}

std::string DmRorozXmlData::dataAt(const Xcs270XmlNode& element, const std::string& name) {
    if (element.isNull() || m_document == nullptr) {
        return getData(name);
    }
    try {
        return m_document->dataText(element);
    } catch (...) {
        return std::string();
    }
}

bool DmRorozXmlData::setDataAt(const Xcs270XmlNode& element, const std::string& name, const std::string& value) {
    // With a null element this goes through setData, which also adds an item the record lacks.
    if (element.isNull() || m_document == nullptr) {
        return setData(name, value);
    }
    return m_document->setDataText(element, value);
}

bool DmRorozXmlData::getData(const std::string& name, std::list<std::string>& values) {
    if (m_document == nullptr) {
        return false;
    }
    try {
        return m_document->getXmlData(name, values);
    } catch (...) {
        return false;
    }
}

bool DmRorozXmlData::setData(const std::string& name, const std::string& value) {
    if (m_document == nullptr) {
        return false;
    }
    // The first try changes only an item that is already there; the flag keeps the document from
    // adding one.
    if (m_document->setXmlData(name, value, false)) {
        return true;
    }
    // Only BrumeException is treated as a missing schema; another exception from the lookup or the
    // insertion passes to the caller.
    try {
        if (insertAsDeclared(getSchemaMaster(), m_document, name, value)) {
            return true;
        }
    } catch (const BrumeException&) {
        // no schema to place it by
    }
    // Reached when the schema cannot place the item: the last argument now lets the document add
    // it itself.
    return m_document->setXmlData(name, value, true);
}

bool DmRorozXmlData::setData(const std::string& name, const std::list<std::string>& values) {
    return m_document != nullptr && m_document->setXmlData(name, values);
}

std::string DmRorozXmlData::getData(const std::string& name, unsigned int index, const std::string& child) {
    const Xcs270XmlNode record = recordElement(name, index);
    if (record.isNull()) {
        return std::string();
    }
    for (Xcs270XmlNode node = record.getFirstChild(); !node.isNull(); node = node.getNextSibling()) {
        if (isElementNamed(node, child)) {
            return textOf(node);
        }
    }
    return std::string();
}

// Appends to the list without clearing it. False means that the record element is missing; a
// record without a matching child gives true and adds nothing.
bool DmRorozXmlData::getData(const std::string& name, unsigned int index, const std::string& child,
                             std::list<std::string>& values) {
    const Xcs270XmlNode record = recordElement(name, index);
    if (record.isNull()) {
        return false;
    }
    for (Xcs270XmlNode node = record.getFirstChild(); !node.isNull(); node = node.getNextSibling()) {
        // Childless elements are not counted: children holding a, nothing and b give the list a,
        // b, so b has position 1, not 2.
        if (isElementNamed(node, child) && !node.getFirstChild().isNull()) {
            values.push_back(textOf(node));
        }
    }
    return true;
}

bool DmRorozXmlData::setData(const std::string& name, unsigned int index, const std::string& child,
                             const std::string& value) {
    const Xcs270XmlNode record = recordElement(name, index);
    if (record.isNull()) {
        return false;
    }
    // Writes to the first matching child only. True says that the record element exists, so a
    // record without such a child gives true with nothing written.
    for (Xcs270XmlNode node = record.getFirstChild(); !node.isNull(); node = node.getNextSibling()) {
        if (!isElementNamed(node, child)) {
            continue;
        }
        Xcs270XmlNode text = node.getFirstChild();
        if (text.isNull()) {
            node.appendChild(m_document->getDocument().createTextNode(value));
        } else {
            text.setValue(value);
        }
        break;
    }
    return true;
}

bool DmRorozXmlData::setData(const std::string& name, unsigned int index, const std::string& child,
                             const std::list<std::string>& values) {
    Xcs270XmlNode record = recordElement(name, index);
    if (record.isNull()) {
        return false;
    }
    // the new children take the place of the last one removed
    Xcs270XmlNode insertion;
    for (Xcs270XmlNode node = record.getFirstChild(); !node.isNull();) {
        if (isElementNamed(node, child)) {
            // The next sibling has to be read before the removal cuts the link. With children p,
            // x, q, x, r it ends as r, and the values v, w give p, q, v, w, r. If no child
            // matches, it stays null and the values go at the end.
            insertion = node.getNextSibling();
            record.removeChild(node);
            // The scan starts again from the first child, since the removed node can no longer
            // lead on.
            node = record.getFirstChild();
        } else {
            node = node.getNextSibling();
        }
    }
    Xcs270XmlDocument& dom = m_document->getDocument();
    for (const std::string& value : values) {
        Xcs270XmlNode element = dom.createElement(child);
        record.insertBefore(element, insertion);
        element.appendChild(dom.createTextNode(value));
    }
    return true;
}

std::string DmRorozXmlData::getRepeatData(const std::string& name, int position) {
    if (m_document == nullptr) {
        return std::string();
    }
    try {
        // Positions count from zero over the list the document returns for the name, whereas the
        // form with an index stays inside one record element.
        std::list<std::string> values;
        m_document->getXmlData(name, values);
        return valueAt(values, position);
    } catch (...) {
        return std::string();
    }
}

std::string DmRorozXmlData::getRepeatData(const std::string& name, unsigned int index, int position,
                                          const std::string& child) {
    std::list<std::string> values;
    // The result needs no test: a missing record element leaves the list empty, and valueAt then
    // gives an empty string.
    getData(name, index, child, values);
    return valueAt(values, position);
}

bool DmRorozXmlData::setRepeatData(const std::string& name, int position, const std::string& value) {
    if (m_document == nullptr) {
        return false;
    }
    try {
        std::list<std::string> values;
        m_document->getXmlData(name, values);
        // one free entry after the values, so that the next position can be filled
        if (values.empty() || !values.back().empty()) {
            // With values a, b the list becomes a, b and a blank, so position 2 can be filled
            // while position 3 changes nothing. The blank stays in the list passed on when an
            // earlier position is set.
            values.emplace_back();
        }
        replaceAt(values, position, value);
        return setData(name, values);
    } catch (...) {
        return false;
    }
}

bool DmRorozXmlData::setRepeatData(const std::string& name, unsigned int index, int position,
                                   const std::string& child, const std::string& value) {
    std::list<std::string> values;
    if (!getData(name, index, child, values)) {
        return false;
    }
    // No free entry is added here, so only a position that already has a value can be changed;
    // with another one the values are written back as read.
    replaceAt(values, position, value);
    return setData(name, index, child, values);
}
