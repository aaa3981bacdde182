#include <tholm/DmSchemaMasterManager.h>

DmSchemaMasterManager::DmSchemaMasterManager(MANAGER_TYPE type) : RorozManager(type) {}

DmSchemaMasterManager::~DmSchemaMasterManager() = default;
