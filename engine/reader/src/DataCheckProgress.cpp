#include <moldo/DataCheckProgress.h>

#include <mutex>

namespace {
std::mutex g_lock;
DataCheckProgress::Sink& sink() {
    static DataCheckProgress::Sink* instance = new DataCheckProgress::Sink();
    return *instance;
}
}  // namespace

void DataCheckProgress::setSink(Sink newSink) {
    std::lock_guard<std::mutex> guard(g_lock);
    sink() = std::move(newSink);
}

void DataCheckProgress::report(const std::string& text) {
    Sink copy;
    {
        std::lock_guard<std::mutex> guard(g_lock);
        copy = sink();
    }
    if (copy) copy(text);
}
