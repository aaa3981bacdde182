#include <brume/RorozManager.h>

RorozManager::RorozManager(MANAGER_TYPE type) : m_type(type) {}

RorozManager::~RorozManager() = default;

MANAGER_TYPE RorozManager::getType() const { return m_type; }

void RorozManager::initialize() {}

void RorozManager::reInitialize() {}
