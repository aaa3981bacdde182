// The packs' view builders as the tests meet them: a role of a rule built into its view, and the
// view written as lines the tests compare.
#pragma once

#include <garnox/ViewHierarchy.h>

#include <string>
#include <vector>

class IRule;
class TreeNode;
class ViewNode;

namespace rulepack_test {

// The nodes below `top` in tree order, one line each: "<indent><name> <node id> <kind>", a
// child indented by two spaces more than its parent.
std::vector<std::string> viewLines(const ViewNode* top);

// The view of `type` (emptied first) as the rule's role `role` builds it from the guideline node, in
// viewLines' form; a test failure when the role is no view builder or the build fails (`why`
// tells why, e.g. the log's tail).
std::vector<std::string> buildViewLines(IRule* rule, unsigned int role, ViewHierarchy::VIEW_TYPE type, TreeNode* spec,
                                        const std::string& why = std::string());

}  // namespace rulepack_test
