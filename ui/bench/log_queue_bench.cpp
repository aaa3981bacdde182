// Lines of the image-reading log carried from a worker to the user-interface thread, against
// the floor of the same default commands run directly on the user-interface thread.
//
//     TarrowLogQueueBench [lines]      (10000 by default)
//
// Prints both times (medians of five rounds), their ratio and the worker's time per line.
#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/ImageReadLogAppender.h>
#include <tarrow/TarrowChangeManager.h>
#include <tarrow/TarrowCommandUtils.h>
#include <tarrow/UiThreadQueue.h>

#include <brume/CoreMain.h>
#include <fennix/CommandParameter.h>
#include <fennix/ICommand.h>
#include <fennix/Subject.h>
#include <fennix/TParameter.h>
#include <garnox/LoggingEvent.h>
#include <garnox/LoggingManager.h>
#include <garnox/RorozNumbers.h>
#include <win32/window.h>

#include "../tests/support/TakeAll.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

const unsigned int kProduct = 4003;

// Counts the lines and keeps their length, as a progress page's list would take them.
class CountingSubject : public Subject {
public:
    CountingSubject() : Subject(kProduct) {}
    bool update(CommandParameter* parameter) override {
        ++count;
        bytes += getTParameter<std::string>(parameter, "GeneralStr")->getValue().size();
        return true;
    }
    long count = 0;
    size_t bytes = 0;

protected:
    SubjectFilter* createFilter() override { return new tarrow_test::TakeAll(this); }
};

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::string lineText(long i) {
    return "ファイルを読み込みました: DRAWING/D" + std::to_string(i) + ".P21";
}

}  // namespace

int main(int argc, char** argv) {
    const long lines = argc > 1 ? std::atol(argv[1]) : 10000;
    CoreMain* core = CoreMain::getInstance();
    core->setActiveProductID(kProduct);
    auto* factory = new TarrowCommandUtils(MANAGER_TYPE{kProduct, MANAGER_COMMAND_FACTORY});
    auto* changes = new TarrowChangeManager(MANAGER_TYPE{kProduct, MANAGER_CHANGE});
    auto* logging = new LoggingManager(MANAGER_TYPE{kProduct, MANAGER_LOGGING});
    core->appendManager(MANAGER_TYPE{kProduct, MANAGER_COMMAND_FACTORY}, factory);
    core->appendManager(MANAGER_TYPE{kProduct, MANAGER_CHANGE}, changes);
    core->appendManager(MANAGER_TYPE{kProduct, MANAGER_LOGGING}, logging);
    CountingSubject subject;
    changes->appendSubject(&subject);

    // Each measure runs five rounds, alternating; the medians are compared, as the machine may
    // be busy with other work.
    const int rounds = 5;
    std::vector<double> directTimes, queuedTimes, workerTimes;
    long directCount = 0;
    UiThreadQueue::instance().open();
    ImageReadLogAppender appender(LoggingManager::IMAGEREAD_LOG);
    for (int round = 0; round < rounds; ++round) {
        // floor: the same default commands made and run on this thread
        subject.count = 0;
        auto start = std::chrono::steady_clock::now();
        for (long i = 0; i < lines; ++i) {
            const COMMAND_TYPE type{kProduct, Command::ImageReadLogLine, 0};
            auto* parameter = new CommandParameter(type);
            parameter->setParameter("GeneralStr", new TParameter<std::string>(lineText(i)));
            parameter->setParameter("PriorityValue", new TParameter<int>(600));
            ICommand* command = createDefaultCommand(type, parameter);
            factory->inProcessCommand(command);
            delete command;
        }
        directTimes.push_back(seconds(start));
        directCount = subject.count;

        // ours: a worker logs, this thread takes the lines from its queue
        subject.count = 0;
        double workerSeconds = 0;
        start = std::chrono::steady_clock::now();
        std::thread worker([&] {
            const auto begin = std::chrono::steady_clock::now();
            for (long i = 0; i < lines; ++i) {
                LoggingEvent event(LoggingManager::IMAGEREAD_LOG, lineText(i), 600, nullptr);
                appender.doAppend(&event);
            }
            workerSeconds = seconds(begin);
        });
        MSG msg;
        while (subject.count < lines) {
            if (GetMessage(&msg, nullptr, 0, 0) <= 0) break;
            DispatchMessage(&msg);
        }
        worker.join();
        queuedTimes.push_back(seconds(start));
        workerTimes.push_back(workerSeconds);
    }
    UiThreadQueue::instance().close();
    const double direct = median(directTimes);
    const double queued = median(queuedTimes);

    std::printf("lines: %ld (direct %ld, queued %ld delivered)\n", lines, directCount, subject.count);
    std::printf("queued from a worker: %.1f ms (median of %d)\n", queued * 1000, rounds);
    std::printf("run directly (floor): %.1f ms (median of %d)\n", direct * 1000, rounds);
    std::printf("ratio: %.2f\n", direct > 0 ? queued / direct : 0.0);
    std::printf("worker per line: %.2f us\n", median(workerTimes) * 1e6 / static_cast<double>(lines));

    changes->removeSubject(&subject);
    for (unsigned int number : {MANAGER_COMMAND_FACTORY, MANAGER_CHANGE, MANAGER_LOGGING})
        core->appendManager(MANAGER_TYPE{kProduct, number}, nullptr);
    delete factory;
    delete changes;
    delete logging;
    return subject.count == lines ? 0 : 1;
}
