#include <brume/MasterManager.h>

MasterManager::MasterManager(MANAGER_TYPE type) : RorozManager(type) {}

MasterManager::~MasterManager() = default;
