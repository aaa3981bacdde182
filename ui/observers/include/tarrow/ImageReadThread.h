// The reading page's worker: runs the edition's reader's readImage on its own thread and hands every
// report of the reading to the page's observer (MediaReadMidstPageObserver::onReadMedia). It owns
// the reading job; one that still runs when the worker object goes is asked to cancel first.
// Every worker of the process is known, so a second reading can be refused while one runs.
#pragma once

#include <tarrow/ThreadImpl.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include <moldo/ImageOperator.h>

#include <garnox/ProgressCounter.h>

class MediaReadMidstPageObserver;

class ImageReadThread : public ThreadImpl<ImageOperator, MediaReadMidstPageObserver, ProgressCounter> {
public:
    typedef ThreadImpl<ImageOperator, MediaReadMidstPageObserver, ProgressCounter> Base;

    ImageReadThread(ImageOperator* job, Function function, MediaReadMidstPageObserver* observer, Callback callback,
                    bool autoDelete)
        : Base(job, function, observer, callback, autoDelete) {
        setStop([job] { job->cancel(); });
        std::lock_guard<std::mutex> guard(lock());
        workers().push_back(this);
    }
    ~ImageReadThread() override {
        std::lock_guard<std::mutex> guard(lock());
        workers().erase(std::remove(workers().begin(), workers().end(), this), workers().end());
    }

    // True while the thread of some worker still runs (a worker made but not yet started counts).
    static bool isReading() {
        std::lock_guard<std::mutex> guard(lock());
        return std::any_of(workers().begin(), workers().end(), [](ImageReadThread* w) { return w->getState() == STATE_RUNNING; });
    }

private:
    static std::mutex& lock() {
        static std::mutex shared;
        return shared;
    }
    static std::vector<ImageReadThread*>& workers() {
        static std::vector<ImageReadThread*> all;
        return all;
    }
};
