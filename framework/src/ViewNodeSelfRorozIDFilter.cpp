#include <garnox/ViewNode.h>
#include <garnox/ViewNodeSelfRorozIDFilter.h>

ViewNodeSelfRorozIDFilter::ViewNodeSelfRorozIDFilter(unsigned int rorozID) : m_rorozID(rorozID) {}

ViewNodeSelfRorozIDFilter::~ViewNodeSelfRorozIDFilter() = default;

bool ViewNodeSelfRorozIDFilter::isMatch(const ViewNode& node) {
    return node.getSelfRorozID() == m_rorozID;
}
