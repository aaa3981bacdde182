#include <tholm/DmCategory.h>
#include <tholm/DmCheckLogAppender.h>
#include <tholm/DmLoggingManager.h>

DmLoggingManager::DmLoggingManager(MANAGER_TYPE type) : LoggingManager(type) {}

// The base writes "Logging End" and removes the categories.
DmLoggingManager::~DmLoggingManager() = default;

DmCategory* DmLoggingManager::getDmCategory(const std::string& name) {
    // every category of this manager is made by createCategory
    return static_cast<DmCategory*>(getCategory(name));
}

bool DmLoggingManager::removeDmCategory(const std::string& name) {
    return removeCategory(name);
}

DmCategory* DmLoggingManager::getSystemDmCategory() {
    return getDmCategory(SYSTEM_LOG);
}

Category* DmLoggingManager::createCategory(const std::string& name) {
    return new DmCategory(name);
}

Appender* DmLoggingManager::createCheckAppender() {
    return new DmCheckLogAppender(CHECK_LOG);
}
