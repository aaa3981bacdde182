// A named log category: hands every event to each of its appenders, which it owns. Only the
// logging manager creates categories. The appender set is guarded, so workers and the
// user-interface thread may log and attach appenders at the same time.
#pragma once

#include <mutex>
#include <set>
#include <string>

class Appender;
class LoggingEvent;
class LoggingManager;

class Category {
public:
    virtual ~Category();

    virtual const std::string& getName();
    // Inserts the appender (at most once) and opens it; the category takes it over.
    virtual void addAppender(Appender* appender);
    // As addAppender; a null appender does nothing.
    virtual void setAppender(Appender* appender);
    virtual Appender* getAppender(const std::string& name);
    virtual Appender* getAppender();
    virtual void removeAllAppenders();
    // Closes and deletes the appender when it belongs to this category.
    virtual void removeAppender(Appender* appender);
    // Reopens every appender (the check-report list is emptied).
    virtual void reset();
    virtual bool serialize();
    virtual bool deserialize();

protected:
    explicit Category(const std::string& name);
    virtual void callAppenders(LoggingEvent* event);
    virtual std::set<Appender*> getAllAppenders();

private:
    friend class LoggingManager;
    Category(const Category&) = delete;
    Category& operator=(const Category&) = delete;

    std::string m_name;
    std::set<Appender*> m_appenders;
    // Recursive: an appender may log again (an exception that logs itself) while called.
    std::recursive_mutex m_lock;
};
