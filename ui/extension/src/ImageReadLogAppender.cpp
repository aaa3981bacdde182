#include <tarrow/ImageReadLogAppender.h>
#include <tarrow/UiThreadQueue.h>

#include <brume/ManagerAccess.h>
#include <fennix/TParameter.h>
#include <garnox/LoggingEvent.h>

namespace {
const unsigned int kImageReadLine = 0xA04D;
}

ImageReadLogAppender::ImageReadLogAppender(const std::string& name) : Appender(name) {}

ImageReadLogAppender::~ImageReadLogAppender() = default;

void ImageReadLogAppender::open() {}
void ImageReadLogAppender::reopen() {}
void ImageReadLogAppender::close() {}

void ImageReadLogAppender::append(LoggingEvent* event) {
    if (event == nullptr) return;
    std::string text = event->message;
    const int priority = event->priority;
    UiThreadQueue::instance().post(brume::activeProductID(), kImageReadLine,
                                   [text, priority](CommandParameter& parameter) {
                                       parameter.setParameter("GeneralStr", new TParameter<std::string>(text));
                                       parameter.setParameter("PriorityValue", new TParameter<int>(priority));
                                   });
}
