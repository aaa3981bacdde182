// Manager 15: the tree of the ordering-documents objects, kept apart from the delivered data's
// tree (manager 1) so that both can be open at once. Every operation is the base's.
#pragma once

#include <garnox/HierarchyManager.h>

class DmHierarchyManager : public HierarchyManager {
public:
    explicit DmHierarchyManager(MANAGER_TYPE type);
    ~DmHierarchyManager() override;
};
