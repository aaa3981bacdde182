// A worker thread for the reading jobs' tests and benchmarks: runs a job's readImage on a thread
// of its own, records every code the job sends (with the message of a MediaInfo), keeps the
// progress counter as the wizard's thread does, and answers the medium requests (1125) and the
// questions (1132) from a script; an unscripted request or question gets 0 (the user gives up).
// Header only, so the benchmark program runs its jobs with the same code.
#pragma once

#include <moldo/MediaInfo.h>

#include <garnox/IThread.h>

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace moldo_test {

class ScriptedThread : public IThread {
public:
    struct Signal {
        int code;
        // the MediaInfo's message for 1125 and 1132, the pointed number for 1135 and 1138
        std::string message;
        long long value;
    };
    // An answer to a request (1125): the answer and, when not empty, the new index file path.
    struct Answer {
        int answer;
        std::string filePath;
    };

    ScriptedThread() : IThread(false) {}

    // Runs `run` (the job's readImage with this thread) on a thread of its own; its exit code.
    int runJob(const std::function<int(IThread*)>& run) {
        int code = 0;
        std::thread worker([&] { code = run(this); });
        worker.join();
        return code;
    }

    void answerRequests(std::vector<Answer> answers) { m_requests.assign(answers.begin(), answers.end()); }
    void answerQuestions(std::vector<int> answers) { m_questions.assign(answers.begin(), answers.end()); }
    // Called at every signal with its code, before it is answered (for example to cancel the job).
    void onSignal(std::function<void(int)> hook) { m_hook = std::move(hook); }

    std::vector<Signal> signals() {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_signals;
    }
    std::vector<int> codes() {
        std::vector<int> out;
        for (const Signal& signal : signals()) out.push_back(signal.code);
        return out;
    }
    // The signals of one code, in order.
    std::vector<Signal> signalsOf(int code) {
        std::vector<Signal> out;
        for (const Signal& signal : signals()) {
            if (signal.code == code) out.push_back(signal);
        }
        return out;
    }

    void start() override {}
    int notify(int message) override { return record(message, nullptr); }
    int stepProgress() override {
        if (m_pos < m_max) ++m_pos;
        return 0;
    }
    int setProgress(int position, int maximum, int message, void* data) override {
        return setRangeSignal(position, maximum, message, data);
    }
    int stepNotify(int message, void* data) override { return stepSignal(message, data); }
    int stepSignal(int code, void* data) override {
        if (m_pos < m_max) ++m_pos;
        return record(code, data);
    }
    int setRangeSignal(int position, int maximum, int code, void* data) override {
        m_max = maximum;
        m_pos = position <= maximum ? position : maximum;
        return record(code, data);
    }
    int sendSignal(int code) override { return record(code, nullptr); }
    int getPos() override { return m_pos; }
    int getMax() override { return m_max; }

private:
    int record(int code, void* data) {
        Signal signal{code, std::string(), 0};
        if ((code == 1125 || code == 1132) && data != nullptr) signal.message = static_cast<MediaInfo*>(data)->message;
        if ((code == 1135 || code == 1138) && data != nullptr) signal.value = *static_cast<int*>(data);
        {
            std::lock_guard<std::mutex> guard(m_lock);
            m_signals.push_back(signal);
        }
        if (m_hook) m_hook(code);
        if (code == 1125) {
            if (m_requests.empty()) return 0;
            const Answer answer = m_requests.front();
            m_requests.pop_front();
            if (!answer.filePath.empty() && data != nullptr) static_cast<MediaInfo*>(data)->filePath = answer.filePath;
            return answer.answer;
        }
        if (code == 1132) {
            if (m_questions.empty()) return 0;
            const int answer = m_questions.front();
            m_questions.pop_front();
            return answer;
        }
        return 0;
    }

    std::mutex m_lock;
    std::vector<Signal> m_signals;
    std::deque<Answer> m_requests;
    std::deque<int> m_questions;
    std::function<void(int)> m_hook;
    int m_pos = 0;
    int m_max = 0;
};

}  // namespace moldo_test
