#include "InspectTree.h"

IMPLEMENT_DYNCREATE(InspectTree, CTreeCtrl)

InspectTree::InspectTree() = default;
InspectTree::~InspectTree() = default;
