/*
 * Tree control that leaves expanding and first-item selection to tree_walk, passing 2 for the
 * selection.
 */
#include "COperatingTree.h"

#include "TreeWalk.h"

IMPLEMENT_DYNAMIC(COperatingTree, CTreeCtrl)

COperatingTree::COperatingTree() = default;
COperatingTree::~COperatingTree() = default;

void COperatingTree::expandAll(HTREEITEM item) {
    tree_walk::expandBranch(*this, item);
}

void COperatingTree::selectFirstItem() {
    tree_walk::selectFirstAt(*this, 2);
}
