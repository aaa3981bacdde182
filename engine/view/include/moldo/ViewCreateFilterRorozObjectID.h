// The filter of a fixed set of delivery objects, named by their object IDs.
#pragma once

#include <garnox/Filter.h>

#include <list>

class ViewCreateFilterRorozObjectID : public Filter {
public:
    explicit ViewCreateFilterRorozObjectID(std::list<unsigned int> objectIDs);
    ~ViewCreateFilterRorozObjectID() override;
    bool isMatch(const TreeNode& node) override;

private:
    std::list<unsigned int> m_objectIDs;
};
