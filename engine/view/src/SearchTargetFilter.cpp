#include <moldo/Reference_String.h>
#include <moldo/SearchTargetFilter.h>

#include <garnox/IRoroz.h>
#include <garnox/TreeNode.h>

Reference_String::~Reference_String() = default;

SearchTargetFilter::~SearchTargetFilter() = default;

bool SearchTargetFilter::isMatch(const TreeNode& node) {
    IRoroz* object = node.getReference();
    if (object == nullptr) return true;
    return !(object->hasRole(ROLE_CONTROLFILE) && !object->hasRole(ROLE_RELATE));
}
