// A node of the delivery tree: it refers to one delivery object (not owned) and links to its
// parent, children and siblings. The first child's previous-sibling link holds the last child,
// so appending costs the same for any number of children. Only the hierarchy manager builds
// and frees nodes.
#pragma once

#include <cstdint>

class IRoroz;

class TreeNode {
public:
    static const uint16_t NORMAL = 1;
    static const uint16_t PARENT = 2;
    static const uint16_t FIRSTCHILD = 4;

    virtual ~TreeNode();
    virtual TreeNode* getParentNode() const;
    // Null for a first child.
    virtual TreeNode* getPreviousSibling() const;
    virtual TreeNode* getNextSibling() const;
    virtual TreeNode* getFirstChild() const;
    virtual TreeNode* getLastChild() const;

    IRoroz* getReference() const;

    bool isNormal() const;
    void isNormal(bool flag);
    bool isParent() const;
    void isParent(bool flag);
    bool isFirstChild() const;
    void isFirstChild(bool flag);

    // Links and reference equal; the flags are not compared.
    int operator==(const TreeNode& other) const;

    // Copying a linked node would give two nodes claiming the same place in the tree.
    TreeNode(const TreeNode&) = delete;
    TreeNode& operator=(const TreeNode&) = delete;

protected:
    friend class HierarchyManager;
    // An object that is deleted while nodes still refer to it clears their reference.
    friend class RefCountTemplate;

    TreeNode();
    explicit TreeNode(IRoroz* reference);
    // Appended as the last child of `parent` when it is not null.
    TreeNode(IRoroz* reference, TreeNode* parent);

    virtual TreeNode& appendChild(TreeNode* child);
    // Places `newChild` before `refChild` (last when `refChild` is null), moving it from its
    // former parent first. `refChild` must be a child of this node.
    virtual TreeNode& insertBefore(TreeNode* newChild, TreeNode* refChild);
    // `child` must be a child of this node; its own subtree stays attached to it.
    virtual TreeNode& removeChild(TreeNode* child);

    TreeNode* lastChild() const;

private:
    void setFlag(uint16_t flag, bool on);

    template <class>
    friend struct TreeLinks;

    TreeNode* m_firstChild;
    TreeNode* m_nextSibling;
    TreeNode* m_previousSibling;
    TreeNode* m_parent;
    IRoroz* m_reference;
    uint16_t m_flags;
};
