#include <brume/ManagerAccess.h>

#include <garnox/ControlXmlFile.h>
#include <garnox/XmlElementWalk.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>

#include <quenta/XmlDOMDocument.h>
#include <quenta/Xcs270XmlDocument.h>
#include <quenta/Xcs270XmlNodeIterator.h>
#include <quenta/Xcs270XmlNodeList.h>

#include <cstdlib>
#include <utility>
#include <vector>

const char* const ControlXmlFile::OBJECTID_ATTRIBUTE = "dennoobjectid";

ObjectIDXFilter::~ObjectIDXFilter() = default;

short ObjectIDXFilter::acceptNode(const Xcs270XmlNode& node) {
    return node.hasAttribute(ControlXmlFile::OBJECTID_ATTRIBUTE) ? FILTER_ACCEPT : FILTER_SKIP;
}

ControlXmlFile::ControlXmlFile() : m_document(nullptr), m_hash(0), m_size(0) {}

ControlXmlFile::~ControlXmlFile() {
    m_nodes.clear();
    deleteDomData();
}

bool ControlXmlFile::setDomData(XmlDOMDocument* document) {
    if (document != m_document) {
        deleteDomData();
        m_document = document;
    }
    return true;
}

XmlDOMDocument* ControlXmlFile::getDomData() { return m_document; }

bool ControlXmlFile::deleteDomData() {
    // The record elements belong to the document: they go with it.
    m_nodes.clear();
    if (m_document == nullptr) {
        return true;
    }
    try {
        delete m_document;
    } catch (...) {
        m_document = nullptr;
        return false;
    }
    m_document = nullptr;
    return true;
}

bool ControlXmlFile::hasDomData() { return m_document != nullptr; }

bool ControlXmlFile::setDataNode(unsigned int id, const Xcs270XmlNode& node) {
    try {
        m_nodes[id] = node;
    } catch (...) {
        return false;
    }
    return true;
}

Xcs270XmlNode ControlXmlFile::getDataNode(unsigned int id) {
    auto it = m_nodes.find(id);
    return it == m_nodes.end() ? Xcs270XmlNode() : it->second;
}

namespace {
bool isLayoutText(const Xcs270XmlNode& node) {
    if (node.getNodeType() != Xcs270XmlNode::TEXT_NODE) {
        return false;
    }
    const std::string text = node.getValue();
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

Xcs270XmlNode ControlXmlFile::searchStart(unsigned int id, const std::string& tag, bool& known) {
    auto it = m_nodes.find(id);
    known = it != m_nodes.end();
    if (!known) {
        return Xcs270XmlNode();
    }
    Xcs270XmlNode node = it->second;
    if (node.isNull() || tag.empty()) {
        return Xcs270XmlNode();
    }
    // A record element that holds its value as text is searched from its parent, for one value
    // and for all of them; layout whitespace before its first element does not make it such a
    // record.
    const Xcs270XmlNode first = firstContentChild(node);
    const bool fromParent = first.isNull() || first.getNodeType() != Xcs270XmlNode::ELEMENT_NODE;
    if (fromParent) {
        Xcs270XmlNode parent = node.getParentNode();
        if (!parent.isNull()) {
            return parent;
        }
    }
    return node;
}

namespace {
// The value of the first text child; empty when there is none.
std::string firstText(const Xcs270XmlNode& element) {
    for (Xcs270XmlNode child = element.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() == Xcs270XmlNode::TEXT_NODE) {
            return child.getValue();
        }
    }
    return std::string();
}

}  // namespace

std::string ControlXmlFile::getData(unsigned int id, const std::string& tag, const std::string& attribute) {
    bool known = false;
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

bool ControlXmlFile::getData(unsigned int id, const std::string& tag, std::list<std::string>& values) {
    bool known = false;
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
    bool known = false;
    const Xcs270XmlNode start = searchStart(id, tag, known);
    if (start.isNull()) {
        return std::string();
    }
    const Xcs270XmlNode first = garnox::firstDescendantNamed(start, tag);
    return first.isNull() ? std::string() : firstText(first);
}

bool ControlXmlFile::serialize() {
    if (m_document == nullptr) {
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
        for (Xcs270XmlNode& node : forged) {
            node.removeAttribute(OBJECTID_ATTRIBUTE);
        }
    }
    for (auto& entry : m_nodes) {
        if (!entry.second.isNull()) {
            entry.second.setAttribute(OBJECTID_ATTRIBUTE, std::to_string(entry.first));
        }
    }
    for (Xcs270XmlNode child = document.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() == Xcs270XmlNode::DOCUMENT_TYPE_NODE) {
            document.removeChild(child);
            break;
        }
    }
    return true;
}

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
            static_cast<RorozXmlData&>(object->getRole(ROLE_XMLDATA)).setControlFile(this);
        }
    }
    return true;
}

std::string ControlXmlFile::getPath() const { return m_path; }

uint32_t ControlXmlFile::setHash(uint32_t hash) { return std::exchange(m_hash, hash); }

int64_t ControlXmlFile::setSize(int64_t size) { return std::exchange(m_size, size); }

std::string ControlXmlFile::setPath(std::string path) { return std::exchange(m_path, std::move(path)); }

uint32_t ControlXmlFile::getHash() const { return m_hash; }

int64_t ControlXmlFile::getSize() const { return m_size; }
