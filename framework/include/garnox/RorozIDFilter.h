// Accepts the nodes whose object has one RorozID; with the main flag only the object's main node.
#pragma once

#include <garnox/Filter.h>

class RorozIDFilter : public Filter {
public:
    RorozIDFilter(unsigned int rorozID, bool mainOnly);
    ~RorozIDFilter() override;
    bool isMatch(const TreeNode& node) override;
    virtual void setMainFlag(bool mainOnly);
    virtual void setRorozID(unsigned int rorozID);

private:
    unsigned int m_rorozID;
    bool m_mainOnly;
};
