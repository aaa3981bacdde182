#include <garnox/IRoroz.h>
#include <garnox/RoleTypeFilter.h>
#include <garnox/TreeNode.h>

RoleTypeFilter::RoleTypeFilter(unsigned int roleType) : m_roleType(roleType) {}

RoleTypeFilter::~RoleTypeFilter() = default;

bool RoleTypeFilter::isMatch(const TreeNode& node) {
    IRoroz* object = node.getReference();
    return object != nullptr && object->hasRole(m_roleType);
}
