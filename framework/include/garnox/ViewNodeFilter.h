// Decides which view nodes a ViewNodeIterator returns.
#pragma once

class ViewNode;

class ViewNodeFilter {
public:
    virtual ~ViewNodeFilter();
    virtual bool isMatch(const ViewNode& node) = 0;
};
