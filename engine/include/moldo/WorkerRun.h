// The end of a job run on a worker thread: message 2 (done) or 3 (failed) to the thread, whose
// state then is the job's answer; without a thread, that number itself.
#pragma once

class IThread;

namespace moldo {

int endWorkerRun(IThread* thread, bool done);

}  // namespace moldo
