// The worker of one output run of a dialog controller: it owns the thread object, which owns the
// operator. A run is cancelled through the operator and ended by abandoning the thread object
// (no report reaches the controller any more) and taking it out of the thread manager, which
// waits for the thread; nothing is killed, and the operator lives as long as its thread.
#pragma once

#include <tarrow/ThreadImpl.h>

#include <brume/ManagerAccess.h>
#include <garnox/CommonFunction.h>
#include <garnox/ProgressCounter.h>
#include <garnox/RorozNumbers.h>
#include <garnox/ThreadManager.h>
#include <moldo/OutputCreateOperator.h>

#include <exception>
#include <memory>

namespace tarrow {

template <class Op, class C>
class OutputWorker {
public:
    typedef ThreadImpl<Op, C, ProgressCounter> Thread;
    typedef typename Thread::Callback Callback;

    OutputWorker() = default;
    ~OutputWorker() { end(); }
    OutputWorker(const OutputWorker&) = delete;
    OutputWorker& operator=(const OutputWorker&) = delete;

    // Ends an earlier run, then runs the operator's action on a new worker reporting to the
    // controller; false, logged, with nothing left running, when it cannot be made or started.
    bool start(std::unique_ptr<Op> job, C* controller, Callback callback) {
        return start(std::move(job), static_cast<int (Op::*)(IThread*)>(&OutputCreateOperator::action), controller,
                     callback);
    }

    // The same with another member of the operator as the work.
    bool start(std::unique_ptr<Op> job, int (Op::*work)(IThread*), C* controller, Callback callback) {
        end();
        try {
            Op* op = job.get();
            std::unique_ptr<Thread> thread(new Thread(op, work, controller, callback, false));
            job.release();  // the thread object owns it now
            thread->setStop([op] { op->cancel(); });
            ThreadManager& threads = brume::activeManager<ThreadManager>(MANAGER_THREAD);
            if (!threads.setThread(thread.get())) return false;
            m_thread = thread.release();
            m_operator = op;
            m_finished = false;
            m_thread->start();
            return true;
        } catch (const std::exception& error) {
            CommonFunction::generalLogging(error.what(), 400, nullptr);
            end();
            return false;
        }
    }

    // The run's operator stops at its next step; the worker then ends on its own.
    void cancel() {
        if (isRunning()) m_operator->cancel();
    }

    void end() {
        if (m_thread == nullptr) return;
        Thread* thread = m_thread;
        m_thread = nullptr;
        m_operator = nullptr;
        thread->abandon();
        try {
            brume::activeManager<ThreadManager>(MANAGER_THREAD).removeThread(thread);
        } catch (const std::exception&) {
            // no thread manager: it was never listed
            delete thread;
        }
    }

    // The run reported its end (on the user-interface thread).
    void setFinished() { m_finished = true; }
    bool isRunning() const { return m_thread != nullptr && !m_finished; }

private:
    Thread* m_thread = nullptr;
    Op* m_operator = nullptr;
    bool m_finished = false;
};

}  // namespace tarrow
