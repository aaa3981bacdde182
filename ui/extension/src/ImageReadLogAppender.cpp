#include <tarrow/Command.h>
#include <tarrow/ImageReadLogAppender.h>
#include <tarrow/UiThreadQueue.h>

#include <brume/ManagerAccess.h>
#include <fennix/TParameter.h>
#include <garnox/LoggingEvent.h>

namespace {

const unsigned int kImageReadLine = Command::ImageReadLogLine;

void fillLine(const UiThreadQueue::Values& values, CommandParameter& parameter) {
    parameter.setParameter("GeneralStr", new TParameter<std::string>(values.text));
    parameter.setParameter("PriorityValue", new TParameter<int>(values.number));
}

}  // namespace

ImageReadLogAppender::ImageReadLogAppender(const std::string& name) : Appender(name) {}

ImageReadLogAppender::~ImageReadLogAppender() = default;

void ImageReadLogAppender::open() {}
void ImageReadLogAppender::reopen() {}
void ImageReadLogAppender::close() {}

void ImageReadLogAppender::append(LoggingEvent* event) {
    if (event == nullptr) return;
    UiThreadQueue::Values values;
    values.text = event->message;
    values.number = event->priority;
    UiThreadQueue::instance().post(brume::activeProductID(), kImageReadLine, &fillLine, std::move(values));
}
