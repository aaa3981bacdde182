// The tree look-ups of file registration without a walk of the whole tree per file: the nodes
// and the first node of a kind, the first node of a file or folder by name and folder chain relative to the
// medium, and a node's first folder child. Each answer is the one the plain walk gives (first in
// pre-order below the node given, that node first); the walks stay here as the reference.
// One index per hierarchy manager, shared in the process. It follows the tree by the manager's
// change count and the objects' key-change count: nodes added since it was built are filed in,
// any other change builds it again at the next look-up.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class HierarchyManager;
class TreeNode;

class RegistTreeIndex {
public:
    // The first node below `root` whose object is of kind `kind` (with `mainOnly`, only an
    // object's main node).
    static TreeNode* firstOfKind(HierarchyManager& hierarchy, TreeNode* root, unsigned int kind, bool mainOnly);
    // Every node below `root` whose object is of kind `kind` (with `mainOnly`, only the objects'
    // main nodes), in pre-order, `root` first.
    static std::vector<TreeNode*> nodesOfKind(HierarchyManager& hierarchy, TreeNode* root, unsigned int kind,
                                              bool mainOnly);
    // The first node below `root` whose object is named `name` and whose folder chain relative
    // to the medium (`relativeOf`) is `relative`; `ignoreCase` compares both without regard to
    // case.
    static TreeNode* firstRegistered(HierarchyManager& hierarchy, TreeNode* root, const std::string& name,
                                     const std::string& relative, bool ignoreCase);
    // The first child of `parent` whose object has the folder role.
    static TreeNode* firstFolderChild(HierarchyManager& hierarchy, TreeNode* parent);

    // The path of `node`'s object relative to the medium: its folder ancestors' names (the
    // node's own when it is a folder) down to the object, whose name ends the path when it is a
    // real file. The climb stops at a node without object or of kind 0.
    static std::string relativeOf(TreeNode* node);

    // The plain walks the index answers for.
    static TreeNode* walkFirstOfKind(TreeNode* root, unsigned int kind, bool mainOnly);
    static std::vector<TreeNode*> walkNodesOfKind(TreeNode* root, unsigned int kind, bool mainOnly);
    static TreeNode* walkFirstRegistered(TreeNode* root, const std::string& name, const std::string& relative,
                                         bool ignoreCase);
    static TreeNode* walkFirstFolderChild(TreeNode* parent);

    // How many times an index was built from the whole tree in this process.
    static uint64_t buildCount();
};
