/*
 * Maps record ids to elements of one XML document and answers value queries by id and tag. The
 * object is in one of two states: in memory, with m_document and m_nodes, or on disk, with a cache
 * path, an element table and rows sorted by id. keepOnDisk moves it to the second state and
 * loadFromDisk back. The text and attribute queries work in both states, while calls that need
 * real elements load the document first. The ids survive in the cache as an attribute on the
 * record elements, which serialize writes and deserialize reads.
 */
#include <brume/ManagerAccess.h>

#include <garnox/ControlXmlFile.h>
#include <garnox/XmlElementWalk.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>

#include <quenta/XmlDOMDocument.h>
#include <quenta/Xcs270XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>
#include <quenta/Xcs270XmlDocument.h>
#include <quenta/Xcs270XmlNodeIterator.h>
#include <quenta/Xcs270XmlNodeList.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

const char* const ControlXmlFile::OBJECTID_ATTRIBUTE = "dennoobjectid";

ObjectIDXFilter::~ObjectIDXFilter() = default;

short ObjectIDXFilter::acceptNode(const Xcs270XmlNode& node) {
    // Skipping, unlike rejecting, still visits the children, so a marked element below an unmarked
    // one is found.
    return node.hasAttribute(ControlXmlFile::OBJECTID_ATTRIBUTE) ? FILTER_ACCEPT : FILTER_SKIP;
}

ControlXmlFile::ControlXmlFile() : m_document(nullptr), m_hash(0), m_size(0) {}

ControlXmlFile::~ControlXmlFile() {
    m_nodes.clear();
    deleteDomData();
}

// Takes ownership of the document. Passing the one already held in memory changes nothing, because
// dropping the old document would delete the new one too. In the on-disk state even a null pointer
// drops the cache path, table and rows.
bool ControlXmlFile::setDomData(XmlDOMDocument* document) {
    if (document != m_document || isOnDisk()) {
        deleteDomData();
        m_document = document;
    }
    return true;
}

XmlDOMDocument* ControlXmlFile::getDomData() {
    // Loading ends the on-disk state, so a later save of memory needs keepOnDisk again.
    if (isOnDisk()) loadFromDisk();
    return m_document;
}

bool ControlXmlFile::deleteDomData() {
    // The record elements belong to the document: they go with it.
    m_nodes.clear();
    // Clearing these ends the on-disk state; the cache file itself is not removed.
    m_cachePath.clear();
    m_table.reset();
    m_rows.clear();
    if (m_document == nullptr) {
        return true;
    }
    try {
        delete m_document;
    } catch (...) {
        // Forgotten even when the delete throws, so that the destructor does not delete it a
        // second time.
        m_document = nullptr;
        return false;
    }
    m_document = nullptr;
    return true;
}

// Answers for a document on disk without loading it.
bool ControlXmlFile::hasDomData() { return m_document != nullptr || isOnDisk(); }

bool ControlXmlFile::setDataNode(unsigned int id, const Xcs270XmlNode& node) {
    // An element can be stored just in m_nodes, which is filled in the in-memory state alone,
    // hence the load.
    if (isOnDisk() && !loadFromDisk()) return false;
    try {
        m_nodes[id] = node;
    } catch (...) {
        return false;
    }
    return true;
}

Xcs270XmlNode ControlXmlFile::getDataNode(unsigned int id) {
    if (isOnDisk()) loadFromDisk();
    auto it = m_nodes.find(id);
    // An unknown id and a known record without element both come back as a null node.
    return it == m_nodes.end() ? Xcs270XmlNode() : it->second;
}

namespace {
bool isLayoutText(const Xcs270XmlNode& node) {
    if (node.getNodeType() != Xcs270XmlNode::TEXT_NODE) {
        return false;
    }
    const std::string text = node.getValue();
    // Empty text counts as layout too, since nothing outside the set is found.
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// The first child that is not the whitespace a file without DTD keeps between elements.
Xcs270XmlNode firstContentChild(const Xcs270XmlNode& node) {
    Xcs270XmlNode child = node.getFirstChild();
    while (!child.isNull() && isLayoutText(child)) {
        child = child.getNextSibling();
    }
    return child;
}
}  // namespace

// Returns a null node both for an unknown id and for a record that cannot be searched; known tells
// the two apart, which the list form of getData needs.
Xcs270XmlNode ControlXmlFile::searchStart(unsigned int id, const std::string& tag, bool& known) {
    auto it = m_nodes.find(id);
    known = it != m_nodes.end();
    if (!known) {
        return Xcs270XmlNode();
    }
    if (it->second.isNull() || tag.empty()) {
        return Xcs270XmlNode();
    }
    return searchStartOf(it->second);
}

Xcs270XmlNode ControlXmlFile::searchStartOf(const Xcs270XmlNode& node) {
    // A record element that holds its value as text is searched from its parent, for one value
    // and for all of them; layout whitespace before its first element does not make it such a
    // record.
    const Xcs270XmlNode first = firstContentChild(node);
    // An empty record counts as a text record. For example, a record "name" holding just text
    // starts at its parent, so the search also covers its siblings; one holding whitespace and
    // then an element starts at itself.
    const bool fromParent = first.isNull() || first.getNodeType() != Xcs270XmlNode::ELEMENT_NODE;
    if (fromParent) {
        Xcs270XmlNode parent = node.getParentNode();
        if (!parent.isNull()) {
            return parent;
        }
    }
    // A text record without a parent is searched from itself.
    return node;
}

// Table counterpart of searchStart. m_rows must be sorted by id for the binary search; keepOnDisk
// gets that order from the map. With rows for 3 and 7, id 5 lands on 7 and is unknown, while id 7
// is known even if its row is npos. The stored rows are already the search starts, so the parent
// rule is not applied again.
uint32_t ControlXmlFile::tableStart(unsigned int id, const std::string& tag, bool& known) const {
    const auto it = std::lower_bound(m_rows.begin(), m_rows.end(), std::make_pair(static_cast<uint32_t>(id), 0u),
                                     [](const auto& a, const auto& b) { return a.first < b.first; });
    known = it != m_rows.end() && it->first == id;
    return known && !tag.empty() ? it->second : Xcs270XmlElementTable::npos;
}

namespace {
// The value of the first text child; empty when there is none.
std::string firstText(const Xcs270XmlNode& element) {
    // Stops at the first text child even if it is just layout whitespace.
    for (Xcs270XmlNode child = element.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() == Xcs270XmlNode::TEXT_NODE) {
            return child.getValue();
        }
    }
    return std::string();
}

}  // namespace

// A missing record, element or attribute gives the same empty string as an empty attribute. Only
// the first element with the tag is looked at; a later one that has the attribute is not tried.
std::string ControlXmlFile::getData(unsigned int id, const std::string& tag, const std::string& attribute) {
    bool known = false;
    if (isOnDisk()) {
        const uint32_t start = tableStart(id, tag, known);
        const uint32_t first = start == Xcs270XmlElementTable::npos ? start : m_table->firstNamed(start, tag);
        std::string value;
        return first != Xcs270XmlElementTable::npos && m_table->attribute(first, attribute, value) ? value
                                                                                                  : std::string();
    }
    const Xcs270XmlNode start = searchStart(id, tag, known);
    if (start.isNull()) {
        return std::string();
    }
    const Xcs270XmlNode first = garnox::firstDescendantNamed(start, tag);
    if (first.isNull() || !first.hasAttribute(attribute)) {
        return std::string();
    }
    return first.getAttribute(attribute);
}

// Appends one value per matching element, including empty ones, and does not clear the list. An
// unknown id returns true with nothing added; a known record without element, or an empty tag,
// returns false.
bool ControlXmlFile::getData(unsigned int id, const std::string& tag, std::list<std::string>& values) {
    bool known = false;
    if (isOnDisk()) {
        const uint32_t start = tableStart(id, tag, known);
        if (!known) return true;
        if (start == Xcs270XmlElementTable::npos) return false;
        for (uint32_t row : m_table->allNamed(start, tag)) values.push_back(m_table->firstText(row));
        return true;
    }
    const Xcs270XmlNode start = searchStart(id, tag, known);
    if (!known) {
        return true;
    }
    if (start.isNull()) {
        return false;
    }
    for (const Xcs270XmlNode& element : garnox::descendantsNamed(start, tag)) {
        values.push_back(firstText(element));
    }
    return true;
}

std::string ControlXmlFile::getData(unsigned int id, const std::string& tag) {
    // No element name begins with a digit: such a tag (a view filter's object number, say) is
    // answered without a search of the whole record.
    if (!tag.empty() && tag[0] >= '0' && tag[0] <= '9') return std::string();
    bool known = false;
    if (isOnDisk()) {
        const uint32_t start = tableStart(id, tag, known);
        // npos is passed through, since there is no row to start the search from.
        const uint32_t first = start == Xcs270XmlElementTable::npos ? start : m_table->firstNamed(start, tag);
        return first == Xcs270XmlElementTable::npos ? std::string() : m_table->firstText(first);
    }
    const Xcs270XmlNode start = searchStart(id, tag, known);
    if (start.isNull()) {
        return std::string();
    }
    const Xcs270XmlNode first = garnox::firstDescendantNamed(start, tag);
    return first.isNull() ? std::string() : firstText(first);
}

// Prepares the document in memory for saving by changing it in place: old marks go, the current
// ids are written and the document type is removed. The saving itself is left to the caller.
bool ControlXmlFile::serialize() {
    // a document on disk was marked when it was written there
    if (m_document == nullptr || isOnDisk()) {
        return true;
    }
    Xcs270XmlDocument document = m_document->getDocument();
    // The mark is the system's own: whatever a delivered file carried under that name goes.
    {
        // taken whole before any attribute goes; the DOM's own node iterator steps far slower
        std::vector<Xcs270XmlNode> forged;
        document.forEachElement([&](const Xcs270XmlNode& node) {
            if (node.hasAttribute(OBJECTID_ATTRIBUTE)) forged.push_back(node);
            return true;
        });
        // Must run before the new marks are set, or it would remove those as well. A mark left
        // over would be taken for a record by deserialize.
        for (Xcs270XmlNode& node : forged) {
            node.removeAttribute(OBJECTID_ATTRIBUTE);
        }
    }
    for (auto& entry : m_nodes) {
        if (!entry.second.isNull()) {
            // The id is written in decimal, as deserialize parses it: record 12 gets "12".
            entry.second.setAttribute(OBJECTID_ATTRIBUTE, std::to_string(entry.first));
        }
    }
    for (Xcs270XmlNode child = document.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() == Xcs270XmlNode::DOCUMENT_TYPE_NODE) {
            document.removeChild(child);
            // XML allows one document type, and the loop must not step on from a removed node.
            break;
        }
    }
    return true;
}

// Rebuilds m_nodes from the marks of a loaded cache and points the matching objects back at this
// file. The objects must already be in the ObjectManager: an id without one still gets its element
// but no link.
bool ControlXmlFile::deserialize() {
    ObjectManager& objects = brume::activeManager<ObjectManager>(MANAGER_OBJECT);
    if (m_document == nullptr) {
        return true;
    }
    ObjectIDXFilter filter;
    Xcs270XmlNodeIterator walk(m_document->getDocument(), &filter, Xcs270XmlNodeIterator::SHOW_ELEMENT);
    for (Xcs270XmlNode element = walk.nextNode(); !element.isNull(); element = walk.nextNode()) {
        const unsigned int id =
            static_cast<unsigned int>(std::strtoul(element.getAttribute(OBJECTID_ATTRIBUTE).c_str(), nullptr, 10));
        setDataNode(id, element);
        IRoroz* object = objects.getIRoroz(id);
        if (object != nullptr && object->hasRole(ROLE_XMLDATA)) {
            // The cast relies on the role under ROLE_XMLDATA being a RorozXmlData.
            static_cast<RorozXmlData&>(object->getRole(ROLE_XMLDATA)).setControlFile(this);
        }
    }
    return true;
}

// Writes the marked document to cachePath and replaces it in memory by a table. On false the
// document and its records stay in memory, though a cache file may already have been written.
bool ControlXmlFile::keepOnDisk(const std::string& cachePath) {
    if (isOnDisk()) return true;
    if (m_document == nullptr || cachePath.empty()) return false;
    std::vector<Xcs270XmlNode> starts;
    starts.reserve(m_nodes.size());
    // One start per record in map order, null ones included, so that starts, rows and m_nodes can
    // be matched by position below.
    for (const auto& entry : m_nodes) {
        starts.push_back(entry.second.isNull() ? Xcs270XmlNode() : searchStartOf(entry.second));
    }
    auto table = std::make_unique<Xcs270XmlElementTable>();
    std::vector<uint32_t> rows;
    try {
        // the marks go into the cache only: the document is not changed for the last moment
        // it lives
        if (auto* own = dynamic_cast<Xcs270XmlDOMDocument*>(m_document)) {
            std::vector<std::pair<Xcs270XmlNode, std::string>> marks;
            marks.reserve(m_nodes.size());
            for (const auto& entry : m_nodes) {
                if (!entry.second.isNull()) marks.emplace_back(entry.second, std::to_string(entry.first));
            }
            if (!own->saveMarked(cachePath, OBJECTID_ATTRIBUTE, marks)) return false;
        } else if (!serialize() || !m_document->save(cachePath, true)) {
            return false;
        }
        // The starts point into the document, so the table is built before that is deleted.
        table->build(m_document->getDocument(), starts, rows);
    } catch (...) {
        return false;
    }
    std::vector<std::pair<uint32_t, uint32_t>> byId;
    byId.reserve(m_nodes.size());
    size_t i = 0;
    for (const auto& entry : m_nodes) {
        // a record element the table does not hold (outside the document): the document stays
        if (!entry.second.isNull() && rows[i] == Xcs270XmlElementTable::npos) return false;
        byId.emplace_back(entry.first, rows[i++]);
    }
    // Comes before the assignments because it clears the same three members.
    deleteDomData();
    m_cachePath = cachePath;
    m_table = std::move(table);
    m_rows = std::move(byId);
    return true;
}

const void* ControlXmlFile::documentIdentity() const {
    // Null for a document on disk as well, since none is held in memory then.
    return m_document == nullptr ? nullptr : m_document->getDocument().domNode();
}

// Lists each other document that owns one of this file's record elements once. Deleting such a
// document would take those elements away from this file.
std::vector<const void*> ControlXmlFile::foreignDocuments() const {
    std::vector<const void*> foreign;
    const void* own = documentIdentity();
    for (const auto& entry : m_nodes) {
        if (entry.second.isNull()) continue;
        const void* owner = entry.second.getOwner().domNode();
        if (owner != own && std::find(foreign.begin(), foreign.end(), owner) == foreign.end()) foreign.push_back(owner);
    }
    return foreign;
}

// Reads the cache back and finds the record elements by their marks. On failure the on-disk state
// is left as it was.
bool ControlXmlFile::loadFromDisk() {
    std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
    if (!document || !document->load(m_cachePath, false)) return false;
    std::map<uint32_t, Xcs270XmlNode> nodes;
    // records without element stay known
    for (const auto& row : m_rows) {
        if (row.second == Xcs270XmlElementTable::npos) nodes.emplace(row.first, Xcs270XmlNode());
    }
    document->getDocument().forEachElement([&](const Xcs270XmlNode& element) {
        if (element.hasAttribute(OBJECTID_ATTRIBUTE)) {
            nodes[static_cast<uint32_t>(std::strtoul(element.getAttribute(OBJECTID_ATTRIBUTE).c_str(), nullptr, 10))] =
                element;
        }
        return true;
    });
    // Runs after the path and rows have been used, since it clears both, and before the new
    // document is stored, which it would otherwise delete.
    deleteDomData();
    m_document = document.release();
    m_nodes = std::move(nodes);
    return true;
}

std::string ControlXmlFile::getPath() const { return m_path; }

// The setters return the previous value, not the new one.
uint32_t ControlXmlFile::setHash(uint32_t hash) { return std::exchange(m_hash, hash); }

int64_t ControlXmlFile::setSize(int64_t size) { return std::exchange(m_size, size); }

std::string ControlXmlFile::setPath(std::string path) { return std::exchange(m_path, std::move(path)); }

uint32_t ControlXmlFile::getHash() const { return m_hash; }

int64_t ControlXmlFile::getSize() const { return m_size; }
