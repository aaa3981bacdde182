// Repeated groups of an ordering-document record: which items repeat, and adding or removing
// one whole group with the children that the schema gives it.
#include <tholm/DmRorozXmlData.h>

#include <garnox/SchemaMasterOperator.h>

#include <quenta/XmlDOMDocument.h>

#include <win32/mbstring.h>

#include <memory>

namespace {
// Deeper than any real record: a schema whose parent items lead back to a group stops here.
constexpr unsigned int kMaxGroupDepth = 32;

std::unique_ptr<SchemaMasterOperator> openSchema(DmRorozXmlData& data) {
    auto schema = std::make_unique<SchemaMasterOperator>(data.getIMaster(), false);
    if (!schema->initData()) {
        return nullptr;
    }
    return schema;
}

unsigned int number(const MasterData& record, const char* field) {
    return record.getParam(field).toUInt();
}

bool repeats(const MasterData& record) { return SchemaMasterOperator::isRepeatElement(record); }

bool isGroup(const MasterData& record) {
    return repeats(record) && number(record, SchemaMasterOperator::SCM_DATALENGTH) == 0 &&
           number(record, SchemaMasterOperator::SCM_INPUTTYPE) == 0 &&
           number(record, SchemaMasterOperator::SCM_ITEMTYPE) == 1;
}

// A group below a group of its own name can only come from a parent cycle in the schema, and
// a cycle with two branches would double at every turn before the depth limit ends it.
bool endsCycle(const Xcs270XmlNode& node) {
    const std::string name = node.getValue();
    unsigned int depth = 0;
    for (Xcs270XmlNode up = node.getParentNode(); !up.isNull(); up = up.getParentNode()) {
        if (++depth > kMaxGroupDepth || (up.getNodeType() == Xcs270XmlNode::ELEMENT_NODE && up.getValue() == name)) {
            return true;
        }
    }
    return false;
}

template <class Test>
bool anyRecordNamed(DmRorozXmlData& data, const std::string& name, Test test) {
    std::unique_ptr<SchemaMasterOperator> schema = openSchema(data);
    if (!schema) {
        return false;
    }
    std::vector<MasterData> records;
    schema->getSection(data.getSectionType(), records);
    for (const MasterData& record : records) {
        if (rz::mbEqualsNoCase(record.getParam(SchemaMasterOperator::SCM_NAME), name) && test(record)) {
            return true;
        }
    }
    return false;
}
}  // namespace

bool DmRorozXmlData::getCompositeElement(const std::string& name, Xcs270XmlNodeList& list) {
    try {
        if (!hasDocument()) {
            return false;
        }
        list = elementsByTagName(name);
        return true;
    } catch (...) {
        return false;
    }
}

unsigned int DmRorozXmlData::getCompositeElementCount(const std::string& name) {
    try {
        const int length = elementsByTagName(name).getLength();
        return length < 0 ? 0 : static_cast<unsigned int>(length);
    } catch (...) {
        return 0;
    }
}

bool DmRorozXmlData::isRepeatData(std::string name) {
    return anyRecordNamed(*this, name, repeats);
}

bool DmRorozXmlData::isCompositeData(std::string name) {
    return anyRecordNamed(*this, name, isGroup);
}

Xcs270XmlNode DmRorozXmlData::createCompositeElement(const std::string& name, int index) {
    std::unique_ptr<SchemaMasterOperator> schema = openSchema(*this);
    if (!schema || !hasDocument()) {
        return Xcs270XmlNode();
    }
    Xcs270XmlDocument& dom = m_document->getDocument();
    const MasterData item = schema->getElement(name);
    const std::string parentName = item.getParam(SchemaMasterOperator::SCM_PARENTNAME);

    // where the group goes: the node it joins and the node it goes before (null: at the end)
    Xcs270XmlNode parent;
    Xcs270XmlNode before;
    const Xcs270XmlNodeList groups = elementsByTagName(name);
    if (index == -1 && groups.getLength() > 0) {
        const Xcs270XmlNode last = groups.item(groups.getLength() - 1);
        parent = last.getParentNode();
        before = last.getNextSibling();
    } else {
        // with no group of that name yet, -1 means the last parent element
        const Xcs270XmlNodeList parents = elementsByTagName(parentName);
        const Xcs270XmlNode chosen = parents.item(index == -1 ? parents.getLength() - 1 : index);
        if (chosen.isNull()) {
            return Xcs270XmlNode();
        }
        const Xcs270XmlNodeList inside = chosen.getElementsByTagName(name);
        if (inside.getLength() > 0) {
            const Xcs270XmlNode last = inside.item(inside.getLength() - 1);
            parent = last.getParentNode();
            before = last.getNextSibling();
        } else {
            parent = chosen;
        }
    }
    if (parent.isNull()) {
        return Xcs270XmlNode();
    }
    Xcs270XmlNode element = dom.createElement(name);
    parent.insertBefore(element, before);
    if (number(item, SchemaMasterOperator::SCM_DATATYPE) != 0) {
        element.appendChild(dom.createTextNode(std::string()));
    }
    std::vector<MasterData> records;
    if (schema->getSection(m_sectionType, records) > 0) {
        createCompositeChild(records, element);
    }
    return element;
}

void DmRorozXmlData::createCompositeChild(const std::vector<MasterData>& records, Xcs270XmlNode node) {
    if (node.isNull() || endsCycle(node)) {
        return;
    }
    Xcs270XmlDocument dom = node.getOwner();
    const std::string nodeName = node.getValue();
    std::vector<Xcs270XmlNode> groups;
    for (const MasterData& record : records) {
        if (number(record, SchemaMasterOperator::SCM_SECTION) != m_sectionType ||
            record.getParam(SchemaMasterOperator::SCM_PARENTNAME).toString() != nodeName) {
            continue;
        }
        Xcs270XmlNode element = dom.createElement(record.getParam(SchemaMasterOperator::SCM_NAME));
        node.appendChild(element);
        if (number(record, SchemaMasterOperator::SCM_DATATYPE) != 0) {
            element.appendChild(dom.createTextNode(std::string()));
        } else {
            groups.push_back(element);
        }
    }
    for (const Xcs270XmlNode& group : groups) {
        createCompositeChild(records, group);
    }
}

Xcs270XmlNode DmRorozXmlData::removeCompositeElement(const std::string& name, int index) {
    std::unique_ptr<SchemaMasterOperator> schema = openSchema(*this);
    if (!schema || !hasDocument()) {
        return Xcs270XmlNode();
    }
    const std::string parentName = schema->getElement(name).getParam(SchemaMasterOperator::SCM_PARENTNAME);
    const Xcs270XmlNodeList parents = elementsByTagName(parentName);
    const int count = parents.getLength();
    if (count == 0) {
        return Xcs270XmlNode();
    }
    const Xcs270XmlNode chosen = count == 1 ? parents.item(0) : parents.item(index == -1 || index >= count ? count - 1 : index);
    if (chosen.isNull()) {
        return Xcs270XmlNode();
    }
    const Xcs270XmlNodeList groups = chosen.getElementsByTagName(name);
    // the last group of a parent stays
    if (groups.getLength() < 2) {
        return Xcs270XmlNode();
    }
    const Xcs270XmlNode last = groups.item(groups.getLength() - 1);
    if (last.isNull()) {
        return Xcs270XmlNode();
    }
    Xcs270XmlNode holder = last.getParentNode();
    const Xcs270XmlNode next = last.getNextSibling();
    const Xcs270XmlNode result = next.isNull() ? holder : next;
    holder.removeChild(last);
    return result;
}
