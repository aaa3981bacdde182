// The image-reading log's appender: each line becomes request Command::ImageReadLogLine ("GeneralStr" the text,
// "PriorityValue" its priority) for the windows, delivered on the user-interface thread through
// the queue; the logging thread only queues it.
#pragma once

#include <garnox/Appender.h>

#include <string>

class ImageReadLogAppender : public Appender {
public:
    explicit ImageReadLogAppender(const std::string& name);
    ~ImageReadLogAppender() override;

    void open() override;
    void reopen() override;
    void close() override;

    ImageReadLogAppender(const ImageReadLogAppender&) = delete;
    ImageReadLogAppender& operator=(const ImageReadLogAppender&) = delete;

protected:
    // Lines written while the queue is closed are dropped.
    void append(LoggingEvent* event) override;
};
