#include <tarrow/DXDOperator.h>

#include <quenta/XmlDOMDocument.h>
#include <quenta/Xcs270XmlNodeIterator.h>
#include <quenta/Xcs270XmlNodeList.h>

#include <tholm/DmRorozXmlData.h>

namespace {

std::string textOf(const Xcs270XmlNode& element) {
    const Xcs270XmlNode first = element.getFirstChild();
    return first.isNull() ? std::string() : first.getValue();
}

}  // namespace

DXDOperator::DXDOperator(DmRorozXmlData* data) : RorozXmlDataOperator(data) {}

DXDOperator::~DXDOperator() = default;

template <class Visit>
void DXDOperator::walk(Visit visit) {
    ShowNodeFilter filter(m_sectionMap);
    Xcs270XmlNodeIterator shown(m_xmlData->getXmlDocument().getDocument(), &filter,
                                Xcs270XmlNodeIterator::SHOW_ELEMENT);
    for (Xcs270XmlNode node = shown.nextNode(); !node.isNull(); node = shown.nextNode())
        if (!visit(node)) return;
}

Xcs270XmlNode DXDOperator::chosenParent(const std::string& parentName, unsigned int parentIndex) {
    Xcs270XmlNodeList parents = m_xmlData->getXmlDocument().getDocument().getElementsByTagName(parentName);
    if (parents.getLength() <= 0 || parentIndex >= static_cast<unsigned int>(parents.getLength()))
        return Xcs270XmlNode();
    return parents.item(static_cast<int>(parentIndex));
}

int DXDOperator::getShowNodeCount() {
    int count = 0;
    walk([&](const Xcs270XmlNode&) {
        ++count;
        return true;
    });
    return count;
}

int DXDOperator::getNodeValues(std::list<std::pair<std::string, std::string>>& out) {
    walk([&](const Xcs270XmlNode& node) {
        out.emplace_back(node.getValue(), textOf(node));
        return true;
    });
    return static_cast<int>(out.size());
}

unsigned int DXDOperator::getShowNodeIndex(std::string name, std::string parentName, unsigned int parentIndex) {
    const Xcs270XmlNode parent = parentName.empty() ? Xcs270XmlNode() : chosenParent(parentName, parentIndex);
    unsigned int count = 0;
    unsigned int found = kNotShown;
    walk([&](const Xcs270XmlNode& node) {
        if (node.getValue() == name && (parentName.empty() || (!parent.isNull() && node.getParentNode() == parent))) {
            found = count;
            return false;
        }
        ++count;
        return true;
    });
    return found;
}

std::string DXDOperator::getNodeValue(std::string name, int occurrence, std::string parentName,
                                      unsigned int parentIndex) {
    const Xcs270XmlNode parent = chosenParent(parentName, parentIndex);
    if (parent.isNull()) return std::string();
    std::string value;
    walk([&](const Xcs270XmlNode& node) {
        if (node.getValue() != name || !(node.getParentNode() == parent)) return true;
        if (occurrence == 0) {
            value = textOf(node);
            return false;
        }
        --occurrence;
        return true;
    });
    return value;
}
