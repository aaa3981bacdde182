// Accepts the nodes whose object has the role of one role bit (a mask of several bits matches
// nothing, as hasRole answers).
#pragma once

#include <garnox/Filter.h>

class RoleTypeFilter : public Filter {
public:
    explicit RoleTypeFilter(unsigned int roleType);
    ~RoleTypeFilter() override;
    bool isMatch(const TreeNode& node) override;

private:
    unsigned int m_roleType;
};
