#include <garnox/ViewNode.h>
#include <garnox/ViewNodeIDFilter.h>

ViewNodeIDFilter::ViewNodeIDFilter(unsigned int nodeID) : m_nodeID(nodeID) {}

ViewNodeIDFilter::~ViewNodeIDFilter() = default;

bool ViewNodeIDFilter::isMatch(const ViewNode& node) {
    return node.getNodeID() == m_nodeID;
}
