// The reading page's worker: runs the edition's reader's readImage on its own thread and hands every
// report of the reading to the page's observer (MediaReadMidstPageObserver::onReadMedia). It owns
// the reading job; one that still runs when the worker object goes is asked to cancel first.
#pragma once

#include <tarrow/ThreadImpl.h>

#include <tarrow/ReadOperator.h>

#include <garnox/ProgressCounter.h>

class MediaReadMidstPageObserver;

class ImageReadThread : public ThreadImpl<tarrow::ReadOperator, MediaReadMidstPageObserver, ProgressCounter> {
public:
    typedef ThreadImpl<tarrow::ReadOperator, MediaReadMidstPageObserver, ProgressCounter> Base;

    ImageReadThread(tarrow::ReadOperator* job, Function function, MediaReadMidstPageObserver* observer, Callback callback,
                    bool autoDelete)
        : Base(job, function, observer, callback, autoDelete) {
        setStop([job] { job->cancel(); });
    }
};
