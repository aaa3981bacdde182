// Accepts the view nodes of one self RorozID.
#pragma once

#include <garnox/ViewNodeFilter.h>

class ViewNodeSelfRorozIDFilter : public ViewNodeFilter {
public:
    explicit ViewNodeSelfRorozIDFilter(unsigned int rorozID);
    ~ViewNodeSelfRorozIDFilter() override;
    bool isMatch(const ViewNode& node) override;

private:
    unsigned int m_rorozID;
};
