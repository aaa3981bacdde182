#include <moldo/RoleAccess.h>
#include <moldo/ViewCreateFilter.h>

#include <garnox/RorozXmlData.h>
#include <garnox/TreeNode.h>

#include <algorithm>

ViewCreateFilter::ViewCreateFilter(unsigned int rorozID, const std::string& elementName, const std::string& baseValue,
                                   std::list<std::string>* exclusions)
    : m_rorozID(rorozID), m_elementName(elementName), m_baseValue(baseValue), m_exclusions(exclusions) {}

ViewCreateFilter::~ViewCreateFilter() { delete m_exclusions; }

bool ViewCreateFilter::isMatch(const TreeNode& node) {
    IRoroz* object = node.getReference();
    if (object == nullptr || object->getType().rorozID != m_rorozID) return false;
    if (isKindOnly()) return true;
    auto* xml = getRole<RorozXmlData>(object, ROLE_XMLDATA);
    if (xml == nullptr) return false;
    const std::string value = xml->getData(m_elementName);
    if (m_exclusions == nullptr) return value == m_baseValue;
    return std::find(m_exclusions->begin(), m_exclusions->end(), value) == m_exclusions->end();
}

unsigned int ViewCreateFilter::getRorozID() const { return m_rorozID; }

bool ViewCreateFilter::isKindOnly() const {
    return m_elementName.empty() && m_baseValue.empty() && (m_exclusions == nullptr || m_exclusions->empty());
}
