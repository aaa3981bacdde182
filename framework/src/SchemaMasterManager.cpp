#include <garnox/SchemaMasterManager.h>

// Defined here so that the class's type identity lives in this library and a manager made by
// another library casts to it.
SchemaMasterManager::SchemaMasterManager(MANAGER_TYPE type) : RorozManager(type) {}

SchemaMasterManager::~SchemaMasterManager() = default;
