// Accepts the view nodes of one node number.
#pragma once

#include <garnox/ViewNodeFilter.h>

class ViewNodeIDFilter : public ViewNodeFilter {
public:
    explicit ViewNodeIDFilter(unsigned int nodeID);
    ~ViewNodeIDFilter() override;
    bool isMatch(const ViewNode& node) override;

private:
    unsigned int m_nodeID;
};
