// Manager 9: the named log categories ("system", "check", "imageread") and their appenders.
// Logging is reached from the user-interface thread and from workers at once: every operation
// runs under the manager's lock, so an event reaches each appender of its category whole.
#pragma once

#include <brume/SerializableManager.h>

#include <map>
#include <mutex>
#include <string>

class Appender;
class Category;
class LoggingEvent;

class LoggingManager : public SerializableManager {
public:
    static const std::string SYSTEM_LOG;
    static const std::string CHECK_LOG;
    static const std::string IMAGEREAD_LOG;

    explicit LoggingManager(MANAGER_TYPE type);
    ~LoggingManager() override;

    // Attaches the system log (which starts a new Roroz.log) and the check-report list.
    void initialize() override;
    void reInitialize() override;
    bool serialize() override;
    bool deserialize() override;
    // Reopens every appender: the check-report list is emptied.
    virtual void reset();
    // A message of the system category at priority 600.
    virtual void logging(const std::string& message);
    // An event for its category; a null event does nothing.
    virtual void logging(LoggingEvent* event);
    // The named category takes the appender over; a null appender does nothing.
    virtual void setAppender(const std::string& categoryName, Appender* appender);
    virtual bool removeCategory(const std::string& name);
    // The category of that name, made empty when it does not exist yet; never null.
    virtual Category* getCategory(const std::string& name);

protected:
    virtual Category* getSystemCategory();
    virtual void removeAllCategories();
    // The category and the check-report appender this manager makes; a twin manager of another
    // library makes its own classes here.
    virtual Category* createCategory(const std::string& name);
    virtual Appender* createCheckAppender();

private:
    LoggingManager(const LoggingManager&) = delete;
    LoggingManager& operator=(const LoggingManager&) = delete;

    std::map<std::string, Category*> m_categories;
    // Recursive: an appender may log again while it is called (an exception that logs itself).
    std::recursive_mutex m_lock;
};
