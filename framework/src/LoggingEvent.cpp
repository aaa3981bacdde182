#include <garnox/LoggingEvent.h>

LoggingEvent::LoggingEvent(const std::string& categoryName_, const std::string& message_, int priority_,
                           Properties* properties_)
    : categoryName(categoryName_), message(message_), priority(priority_), properties(properties_) {}
