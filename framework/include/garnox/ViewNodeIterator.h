// A walk over a view tree from a start node: deep (the start node and its subtree in document
// order, never leaving it) or shallow (the start node and the siblings after it), narrowed by
// a filter that the iterator does not own.
#pragma once

class ViewNode;
class ViewNodeFilter;

class ViewNodeIterator {
public:
    ViewNodeIterator();
    ViewNodeIterator(ViewNode* start, bool deep, ViewNodeFilter* filter);
    virtual ~ViewNodeIterator();

    ViewNode* getFirst() const;
    ViewNode* getCurrentNode() const;
    // The next accepted node; null at the end.
    ViewNode* getNext();
    // The accepted node before the current one; null (current node kept) when there is none.
    ViewNode* getPrevious();
    // The raw steps, without the filter.
    ViewNode* getNext(const ViewNode* from, bool deep) const;
    ViewNode* getPrevious(ViewNode* from) const;
    bool acceptNode(ViewNode* node) const;
    bool isDone() const;
    void setFilter(ViewNodeFilter* filter);

private:
    ViewNode* m_start;
    ViewNode* m_current;
    bool m_deep;
    ViewNodeFilter* m_filter;
};
