/*
 * Passes the manager type to the base class and adds nothing else.
 */
#include <tholm/DmHierarchyManager.h>

DmHierarchyManager::DmHierarchyManager(MANAGER_TYPE type) : HierarchyManager(type) {}

DmHierarchyManager::~DmHierarchyManager() = default;
