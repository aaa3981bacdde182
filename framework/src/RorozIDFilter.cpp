#include <garnox/IRoroz.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/TreeNode.h>

RorozIDFilter::RorozIDFilter(unsigned int rorozID, bool mainOnly) : m_rorozID(rorozID), m_mainOnly(mainOnly) {}

RorozIDFilter::~RorozIDFilter() = default;

bool RorozIDFilter::isMatch(const TreeNode& node) {
    IRoroz* object = node.getReference();
    if (object == nullptr || object->getType().rorozID != m_rorozID) {
        return false;
    }
    return !m_mainOnly || object->getTreeMainRef() == &node;
}

void RorozIDFilter::setMainFlag(bool mainOnly) {
    m_mainOnly = mainOnly;
}

void RorozIDFilter::setRorozID(unsigned int rorozID) {
    m_rorozID = rorozID;
}
