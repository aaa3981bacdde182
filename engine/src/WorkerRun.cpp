#include <moldo/WorkerRun.h>

#include <garnox/IThread.h>

namespace moldo {

int endWorkerRun(IThread* thread, bool done) {
    const int message = done ? IThread::STATE_SUCCESS : IThread::STATE_FAILURE;
    if (thread == nullptr) return message;
    thread->notify(message);
    return thread->getState();
}

}  // namespace moldo
