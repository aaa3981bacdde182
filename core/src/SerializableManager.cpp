#include <brume/SerializableManager.h>

SerializableManager::SerializableManager(MANAGER_TYPE type) : RorozManager(type) {}

SerializableManager::~SerializableManager() = default;
