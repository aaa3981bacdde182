#include "TreeWalk.h"

#include <vector>

namespace tree_walk {

void expandBranch(CTreeCtrl& tree, HTREEITEM item) {
    if (!item) return;
    // by a list of its own rather than recursion: a deep tree costs no stack
    std::vector<HTREEITEM> pending{item};
    while (!pending.empty()) {
        HTREEITEM at = pending.back();
        pending.pop_back();
        tree.Expand(at, TVE_EXPAND);
        std::vector<HTREEITEM> children;
        for (HTREEITEM child = tree.GetChildItem(at); child; child = tree.GetNextSiblingItem(child)) children.push_back(child);
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
}

void selectFirstAt(CTreeCtrl& tree, int depth) {
    HTREEITEM item = tree.GetRootItem();
    for (int level = 0; item && level < depth; ++level) item = tree.GetChildItem(item);
    if (item) tree.SelectItem(item);
}

}  // namespace tree_walk
