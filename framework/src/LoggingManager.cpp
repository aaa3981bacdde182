#include <garnox/CheckLogAppender.h>
#include <garnox/Category.h>
#include <garnox/LogPriority.h>
#include <garnox/LoggingEvent.h>
#include <garnox/LoggingManager.h>
#include <garnox/SystemLogAppender.h>

const std::string LoggingManager::SYSTEM_LOG = "system";
const std::string LoggingManager::CHECK_LOG = "check";
const std::string LoggingManager::IMAGEREAD_LOG = "imageread";

namespace {
}

LoggingManager::LoggingManager(MANAGER_TYPE type) : SerializableManager(type) {}

LoggingManager::~LoggingManager() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    logging(std::string("Logging End"));
    removeAllCategories();
}

void LoggingManager::initialize() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    setAppender(SYSTEM_LOG, new SystemLogAppender(SYSTEM_LOG));
    logging(std::string("Logging Started"));
    setAppender(CHECK_LOG, createCheckAppender());
    getCategory(IMAGEREAD_LOG);
}

void LoggingManager::reInitialize() {
    reset();
}

bool LoggingManager::serialize() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    bool result = true;
    for (auto& entry : m_categories) {
        result = entry.second->serialize();
    }
    return result;
}

bool LoggingManager::deserialize() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    bool result = true;
    for (auto& entry : m_categories) {
        result = entry.second->deserialize();
    }
    return result;
}

void LoggingManager::reset() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    for (auto& entry : m_categories) {
        entry.second->reset();
    }
}

void LoggingManager::logging(const std::string& message) {
    LoggingEvent event(SYSTEM_LOG, message, PRIORITY_INFO, nullptr);
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    getSystemCategory()->callAppenders(&event);
}

void LoggingManager::logging(LoggingEvent* event) {
    if (event == nullptr) {
        return;
    }
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    getCategory(event->categoryName)->callAppenders(event);
}

void LoggingManager::setAppender(const std::string& categoryName, Appender* appender) {
    if (appender == nullptr) {
        return;
    }
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    getCategory(categoryName)->setAppender(appender);
}

bool LoggingManager::removeCategory(const std::string& name) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    auto it = m_categories.find(name);
    if (it == m_categories.end()) {
        return true;
    }
    try {
        Category* category = it->second;
        m_categories.erase(it);
        delete category;
        return true;
    } catch (...) {
        logging(name + "カテゴリの削除に失敗しました。");
        return false;
    }
}

Category* LoggingManager::getCategory(const std::string& name) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    auto it = m_categories.find(name);
    if (it != m_categories.end()) {
        return it->second;
    }
    Category* category = createCategory(name);
    m_categories.emplace(name, category);
    return category;
}

Category* LoggingManager::createCategory(const std::string& name) {
    return new Category(name);
}

Appender* LoggingManager::createCheckAppender() {
    return new CheckLogAppender(CHECK_LOG);
}

Category* LoggingManager::getSystemCategory() {
    return getCategory(SYSTEM_LOG);
}

void LoggingManager::removeAllCategories() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    std::map<std::string, Category*> categories;
    categories.swap(m_categories);
    for (auto& entry : categories) {
        delete entry.second;
    }
}
