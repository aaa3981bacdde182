/*
 * Tree control that leaves expanding and first-item selection to tree_walk, passing 1 for the
 * selection.
 */
#include "COutlineTree.h"

#include "TreeWalk.h"

IMPLEMENT_DYNAMIC(COutlineTree, CTreeCtrl)

COutlineTree::COutlineTree() = default;
COutlineTree::~COutlineTree() = default;

void COutlineTree::expandAll(HTREEITEM item) {
    tree_walk::expandBranch(*this, item);
}

void COutlineTree::selectFirstItem() {
    tree_walk::selectFirstAt(*this, 1);
}
