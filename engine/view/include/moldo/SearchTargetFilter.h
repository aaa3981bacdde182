// The delivery-tree nodes a file search visits: every node but that of a management file
// without relations.
#pragma once

#include <garnox/Filter.h>

class SearchTargetFilter : public Filter {
public:
    ~SearchTargetFilter() override;
    bool isMatch(const TreeNode& node) override;
};
