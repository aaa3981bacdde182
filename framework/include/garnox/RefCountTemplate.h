// The tree nodes that refer to a delivery object, each at most once, and the main node: the one
// that referred to the object first. The object owns none of them. When the main node goes
// while others remain, the oldest remaining node becomes the main node, so a freed node never
// stays behind as the main node.
#pragma once

#include <cstdint>
#include <vector>

class TreeNode;

class RefCountTemplate {
public:
    virtual ~RefCountTemplate();
    // False when the node is already there; the first node added becomes the main node.
    virtual bool addRef(TreeNode* node);
    // False when the node is not there.
    virtual bool removeRef(TreeNode* node);
    virtual TreeNode* getTreeMainRef();
    virtual unsigned int getRefCount();

protected:
    RefCountTemplate();
    RefCountTemplate(const RefCountTemplate& other);
    RefCountTemplate& operator=(const RefCountTemplate& other);

private:
    typedef std::vector<TreeNode*> RefList;

    // The nodes in the order they were added; an object has one or two nodes, so a scan is
    // cheap. One node is held in place; two or more in a list of their own (the low bit set),
    // so that the many objects of a large delivery carry no list for their single node.
    TreeNode* const* refsBegin() const;
    TreeNode* const* refsEnd() const;
    RefList* refList() const;

    uintptr_t m_refs = 0;
};
