// Manager 1: the delivery tree of the work area. It owns every tree node; the nodes refer to
// objects that the object manager owns. A freed node is first taken out of its object's
// references. Messages: "TreeNodeの追加に失敗しました。", "TreeNodeの削除に失敗しました。".
#pragma once

#include <garnox/NodeIterator.h>

#include <brume/RorozManager.h>

#include <cstdint>
#include <vector>

class IRoroz;
class TreeNode;

class HierarchyManager : public RorozManager {
public:
    explicit HierarchyManager(MANAGER_TYPE type);
    ~HierarchyManager() override;

    HierarchyManager(const HierarchyManager&) = delete;
    HierarchyManager& operator=(const HierarchyManager&) = delete;

    void reInitialize() override;
    // Frees every node and forgets the root.
    virtual bool removeAll();
    // A deep walk of `node` and everything below it, without a filter.
    virtual NodeIterator getNodeIterator(TreeNode* node);

    // A new node for `object` as the last child of `parent`, or as the root when `parent` is
    // null (a former tree is kept until removeAll). The object's first node is its main node.
    TreeNode* appendChild(IRoroz* object, TreeNode* parent);
    // Links an existing node as the last child of `parent`, or as the root when there is none
    // yet; the object is not told.
    TreeNode* appendChild(TreeNode* parent, TreeNode* child);
    TreeNode* insertBefore(IRoroz* object, TreeNode* ref);
    TreeNode* insertBefore(TreeNode* node, TreeNode* ref);
    // Frees `node` with its subtree; the root cannot be removed this way.
    bool remove(TreeNode* node);
    // Only sets the pointer: the caller keeps the former root's tree in hand.
    void setRoot(TreeNode* node);
    TreeNode* getRoot();

    // Look-ups that index the tree follow it by these. The change count moves with every insert,
    // removal, move and new root; the serial tells this manager from any other, living or gone.
    uint64_t getChangeCount() const;
    uint64_t getSerial() const;
    // The nodes made for objects by appendChild/insertBefore since change count `count`, oldest
    // first, when nothing else changed the tree since then; false when something else did (or
    // the record of them was dropped), and an index built at `count` must be built again.
    bool getAddedSince(uint64_t count, std::vector<TreeNode*>& added) const;

private:
    void eraseNode(TreeNode* node);
    void noteAdded(TreeNode* node);
    void noteChanged();

    TreeNode* m_root;
    const uint64_t m_serial;
    uint64_t m_changes;
    // The nodes added since change count m_addedFrom, when nothing else changed the tree since.
    std::vector<TreeNode*> m_added;
    uint64_t m_addedFrom;
    // Trees whose root was replaced by appendChild with no parent; freed with the rest.
    std::vector<TreeNode*> m_replacedRoots;
};
