#include <garnox/Appender.h>
#include <garnox/Category.h>
#include <garnox/SerializableAppender.h>

#include <algorithm>
#include <vector>

Category::Category(const std::string& name) : m_name(name) {}

Category::~Category() {
    removeAllAppenders();
}

const std::string& Category::getName() {
    return m_name;
}

void Category::addAppender(Appender* appender) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (m_appenders.insert(appender).second) {
        appender->open();
    }
}

void Category::setAppender(Appender* appender) {
    if (appender != nullptr) {
        addAppender(appender);
    }
}

Appender* Category::getAppender(const std::string& name) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    for (Appender* appender : m_appenders) {
        if (appender->getName() == name) {
            return appender;
        }
    }
    return nullptr;
}

Appender* Category::getAppender() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return m_appenders.empty() ? nullptr : *m_appenders.begin();
}

void Category::removeAllAppenders() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    std::set<Appender*> appenders;
    appenders.swap(m_appenders);
    for (Appender* appender : appenders) {
        appender->close();
        delete appender;
    }
}

void Category::removeAppender(Appender* appender) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (m_appenders.erase(appender) != 0) {
        appender->close();
        delete appender;
    }
}

void Category::reset() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    for (Appender* appender : m_appenders) {
        appender->reopen();
    }
}

bool Category::serialize() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    bool result = true;
    for (Appender* appender : m_appenders) {
        if (auto* serializable = dynamic_cast<SerializableAppender*>(appender)) {
            result = serializable->serialize();
        }
    }
    return result;
}

bool Category::deserialize() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    bool result = true;
    for (Appender* appender : m_appenders) {
        if (auto* serializable = dynamic_cast<SerializableAppender*>(appender)) {
            result = serializable->deserialize();
        }
    }
    return result;
}

void Category::callAppenders(LoggingEvent* event) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    // A copy: an appender that logs again may not change the set under our feet. A category has
    // one or two appenders, copied on the stack; more are copied whole.
    const size_t kOnStack = 4;
    if (m_appenders.size() <= kOnStack) {
        Appender* appenders[kOnStack];
        const size_t count = std::copy(m_appenders.begin(), m_appenders.end(), appenders) - appenders;
        for (size_t i = 0; i < count; ++i) {
            appenders[i]->doAppend(event);
        }
        return;
    }
    const std::vector<Appender*> appenders(m_appenders.begin(), m_appenders.end());
    for (Appender* appender : appenders) {
        appender->doAppend(event);
    }
}

std::set<Appender*> Category::getAllAppenders() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return m_appenders;
}
