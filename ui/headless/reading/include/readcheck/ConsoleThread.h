// The worker of a headless run: a platform thread, created suspended, that runs one job (the
// reading or an output) and prints what the job says to the user. It asks nothing: a request for
// medium n is answered with the n-th of the media folders it was given (once; declined when there
// is none), the question whether to keep a stopped reading is answered no, and no cancel is ever
// sent. Its exit code is the job's answer (2 done, 3 failed).
#pragma once

#include <garnox/IThread.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

class ConsoleThread : public IThread {
public:
    // `job` runs on the thread with this object as its worker and answers the exit code; `media`
    // are the folders of media 1, 2, … (program paths).
    explicit ConsoleThread(std::function<int(IThread*)> job, std::vector<std::string> media = {});
    ~ConsoleThread() override;

    void start() override;
    int notify(int message) override;
    int stepProgress() override;
    int setProgress(int position, int maximum, int message, void* data) override;
    int stepNotify(int message, void* data) override;
    int stepSignal(int code, void* data) override;
    int setRangeSignal(int position, int maximum, int code, void* data) override;
    int sendSignal(int code) override;
    int getPos() override;
    int getMax() override;

    // Whether the thread was made.
    bool isMade() const { return m_hThread != nullptr; }
    // The last message 2 or 3 the job sent with notify (an output's end); 0 before.
    int notified() const;

private:
    static DWORD body(LPVOID parameter);
    int answer(int code, void* data);

    std::function<int(IThread*)> m_job;
    std::vector<std::string> m_media;
    std::vector<bool> m_given;  // per medium: its folder was given once already
    mutable std::mutex m_lock;
    int m_pos = 0;
    int m_max = 0;
    int m_notified = 0;
};
