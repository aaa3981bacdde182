/*
 * Hands the name to the Appender base and adds nothing else.
 */
#include <garnox/SerializableAppender.h>

SerializableAppender::SerializableAppender(const std::string& name) : Appender(name) {}
