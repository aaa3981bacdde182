#include <moldo/RoleAccess.h>
#include <moldo/ViewCreateFilterEx.h>

#include <garnox/RorozXmlData.h>
#include <garnox/TreeNode.h>

#include <win32/mbstring.h>

#include <algorithm>
#include <utility>

ViewCreateFilterEx::ViewCreateFilterEx(std::list<MasterItem> rorozIDs, std::list<BaseInfo> criteria) {
    m_ids.reserve(rorozIDs.size());
    for (const MasterItem& id : rorozIDs) addRorozID(id);
    m_criteria.reserve(criteria.size());
    for (BaseInfo& criterion : criteria) m_criteria.push_back(std::move(criterion));
}

ViewCreateFilterEx::~ViewCreateFilterEx() = default;

bool ViewCreateFilterEx::isMatch(const TreeNode& node) {
    IRoroz* object = node.getReference();
    if (object == nullptr) return false;
    if (std::find(m_ids.begin(), m_ids.end(), object->getType().rorozID) == m_ids.end()) return false;
    auto* xml = m_criteria.empty() ? nullptr : getRole<RorozXmlData>(object, ROLE_XMLDATA);
    if (xml == nullptr) return true;
    for (const BaseInfo& criterion : m_criteria) {
        const std::string value = xml->getData(criterion.elementName);
        if (value == criterion.value) continue;
        if (criterion.alternative.empty() || value != criterion.alternative) return false;
    }
    return true;
}

void ViewCreateFilterEx::clear() {
    m_ids.clear();
    m_criteria.clear();
}

void ViewCreateFilterEx::addRorozID(const MasterItem& rorozID) { m_ids.push_back(rorozID.toUInt()); }

void ViewCreateFilterEx::addRorozID(unsigned int rorozID) { m_ids.push_back(rorozID); }

void ViewCreateFilterEx::addCriterion(std::string elementName, std::string value, std::string alternative) {
    m_criteria.push_back({std::move(elementName), std::move(value), std::move(alternative)});
}

bool ViewCreateFilterEx::renameFolderName(const std::string& elementName, std::string& folderName) {
    if (rz::mbEqualsNoCase(folderName, "その他")) {
        folderName += rz::mbEqualsNoCase(elementName, "写真区分") ? "(公害、環境、補償等)" : "(" + elementName + ")";
    }
    return true;
}
