// What the dialogs' trees share: expanding a whole branch and selecting down a first-child path.
#pragma once

#include <mfc/afx.h>

namespace tree_walk {

// Expands the item, then each child in order, and theirs, all the way down.
void expandBranch(CTreeCtrl& tree, HTREEITEM item);
// Follows the first child `depth` times from the first root item and selects where it ends; a
// path that ends early selects nothing.
void selectFirstAt(CTreeCtrl& tree, int depth);

}  // namespace tree_walk
