// Accepts the view nodes of some kinds: the node's kind is one of them, or, in bit mode, shares
// a bit with one of them.
#pragma once

#include <garnox/ViewNode.h>
#include <garnox/ViewNodeFilter.h>

#include <set>

class ViewNodeKindFilter : public ViewNodeFilter {
public:
    ViewNodeKindFilter(ViewNode::NodeKind kind, bool bitMode);
    ViewNodeKindFilter(const std::set<ViewNode::NodeKind>& kinds, bool bitMode);
    ~ViewNodeKindFilter() override;
    bool isMatch(const ViewNode& node) override;

private:
    std::set<ViewNode::NodeKind> m_kinds;
    bool m_bitMode;
};
