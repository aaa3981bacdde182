#include <garnox/ViewNodeKindFilter.h>

ViewNodeKindFilter::ViewNodeKindFilter(ViewNode::NodeKind kind, bool bitMode) : m_kinds{kind}, m_bitMode(bitMode) {}

ViewNodeKindFilter::ViewNodeKindFilter(const std::set<ViewNode::NodeKind>& kinds, bool bitMode)
    : m_kinds(kinds), m_bitMode(bitMode) {}

ViewNodeKindFilter::~ViewNodeKindFilter() = default;

bool ViewNodeKindFilter::isMatch(const ViewNode& node) {
    if (!m_bitMode) {
        return m_kinds.count(node.getNodeKind()) != 0;
    }
    for (ViewNode::NodeKind kind : m_kinds) {
        if ((kind & node.getNodeKind()) != 0) {
            return true;
        }
    }
    return false;
}
