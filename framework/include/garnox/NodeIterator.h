// A walk over the delivery tree from a start node. Deep: the start node and everything below it
// in pre-order, never leaving that subtree. Shallow: the start node and the siblings after it.
// A filter (not owned) narrows the nodes returned; getPrevious walks back.
#pragma once

class Filter;
class TreeNode;

class NodeIterator {
public:
    NodeIterator(TreeNode* root, bool deep, Filter* filter);
    virtual ~NodeIterator();

    void setFilter(Filter* filter);
    // The next accepted node, null at the end; after the end the walk starts again.
    TreeNode* getNext();
    // The accepted node before the current one; null (current node kept) when there is none.
    TreeNode* getPrevious();
    bool isDone() const;
    TreeNode* getFirst() const;
    TreeNode* getCurrentNode() const;
    bool acceptNode(TreeNode* node) const;

    // The raw steps, without the filter.
    TreeNode* getNext(const TreeNode* node, bool deep) const;
    TreeNode* getPrevious(TreeNode* node) const;

protected:
    NodeIterator();

private:
    TreeNode* m_root;
    TreeNode* m_current;
    bool m_deep;
    Filter* m_filter;
};
