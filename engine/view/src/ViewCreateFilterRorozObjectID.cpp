#include <moldo/ViewCreateFilterRorozObjectID.h>

#include <garnox/IRoroz.h>
#include <garnox/TreeNode.h>

#include <algorithm>
#include <utility>

ViewCreateFilterRorozObjectID::ViewCreateFilterRorozObjectID(std::list<unsigned int> objectIDs)
    : m_objectIDs(std::move(objectIDs)) {}

ViewCreateFilterRorozObjectID::~ViewCreateFilterRorozObjectID() = default;

bool ViewCreateFilterRorozObjectID::isMatch(const TreeNode& node) {
    IRoroz* object = node.getReference();
    if (object == nullptr) return false;
    return std::find(m_objectIDs.begin(), m_objectIDs.end(), object->getID()) != m_objectIDs.end();
}
