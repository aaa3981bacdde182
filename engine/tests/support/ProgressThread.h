// A worker thread for operator tests: keeps its progress and the messages it was sent.
#pragma once

#include <garnox/IThread.h>

#include <vector>

namespace moldo_test {

class ProgressThread : public IThread {
public:
    ProgressThread() : IThread(false) {}
    void start() override {}
    int notify(int message) override {
        messages.push_back(message);
        return 0;
    }
    int stepProgress() override { return ++position; }
    int setProgress(int pos, int max, int, void*) override {
        position = pos;
        maxima.push_back(max);
        return 0;
    }
    int stepNotify(int, void*) override { return 0; }
    int stepSignal(int, void*) override { return 0; }
    int setRangeSignal(int, int, int, void*) override { return 0; }
    int sendSignal(int) override { return 0; }
    int getPos() override { return position; }
    int getMax() override { return maxima.empty() ? 0 : maxima.back(); }
    int position = 0;
    std::vector<int> maxima;
    std::vector<int> messages;
};

}  // namespace moldo_test
