// Decides which tree nodes a NodeIterator returns; libraries derive their own filters.
#pragma once

class TreeNode;

class Filter {
public:
    virtual ~Filter();
    virtual bool isMatch(const TreeNode& node) = 0;
};
