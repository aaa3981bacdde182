// Appenders that take part in the logging manager's serialize and deserialize.
#pragma once

#include <garnox/Appender.h>

class SerializableAppender : public Appender {
public:
    virtual bool serialize() = 0;
    virtual bool deserialize() = 0;

protected:
    explicit SerializableAppender(const std::string& name);
};
