// The controller in the test's own process: requests go in as the sockets would hand them over,
// what it sends is recorded (and may be made to fail), its conversions are held until the test
// lets them end as it says, and the client's presence is the test's to set.
#pragma once

#include "ConvertController.h"
#include "ConvertLog.h"
#include "ConvertWorker.h"
#include "WorkerLog.h"

#include <net/Request.h>

#include <testkit/testkit.h>

#include <win32/folders.h>
#include <win32/path.h>
#include <win32/timeapi.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace morphex_test {

// The conversions: each one starts, waits until the test lets it end, then ends as `outcome`
// says (a library result: success reports a file end of status 1).
struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> started;
    size_t released = 0;
    bool holding = true;
    int outcome = ConvertFactory::CONV_SUCCESS;

    size_t arrive(const std::string& line) {
        std::lock_guard<std::mutex> guard(mutex);
        started.push_back(line);
        changed.notify_all();
        return started.size() - 1;
    }
    // False when the worker was asked to stop first.
    bool await(size_t index, const std::function<bool()>& running) {
        std::unique_lock<std::mutex> guard(mutex);
        while (holding && released <= index) {
            if (!running()) return false;
            changed.wait_for(guard, std::chrono::milliseconds(20));
        }
        return true;
    }
    void release(size_t count) {
        std::lock_guard<std::mutex> guard(mutex);
        released = count;
        changed.notify_all();
    }
    void releaseAll() {
        std::lock_guard<std::mutex> guard(mutex);
        holding = false;
        changed.notify_all();
    }
    std::vector<std::string> starts() {
        std::lock_guard<std::mutex> guard(mutex);
        return started;
    }
};

class HeldWorker : public ConvertWorker {
public:
    HeldWorker(ConvertController* controller, const std::string& line, Gate* gate)
        : ConvertWorker(controller, line), line_(line), gate_(gate) {}
    void convert() override {
        const size_t index = gate_->arrive(line_);
        if (!gate_->await(index, [this] { return isRunning(); })) return;
        const std::vector<std::string> f = fields(line_);
        const std::string disk = f.size() == 3 ? f[2] : std::string();
        if (gate_->outcome == ConvertFactory::CONV_SUCCESS)
            reportFailure(1, disk);  // a file end of status 1, without outputs
        else
            checkResult(gate_->outcome, disk);
    }

private:
    std::string line_;
    Gate* gate_;
};

struct Sent {
    std::string code;
    std::string body;
    ULONGLONG at;
    bool delivered;
};

class TestController : public ConvertController {
public:
    explicit TestController(Gate* gate) : gate_(gate) {}
    ~TestController() override { wait(); }

    bool send(const Request& request) override {
        bool delivered = true;
        if (refuse) delivered = !refuse(request);
        std::lock_guard<std::mutex> guard(mutex_);
        sent_.push_back(Sent{request.code, request.body, GetTickCount64(), delivered});
        changed_.notify_all();
        return delivered;
    }
    ConvertWorker* createWorker(const std::string& line) override { return new HeldWorker(this, line, gate_); }
    bool parentAlive() override { return parent; }
    void closeMainWindow() override { closed = true; }

    std::vector<Sent> sent() {
        std::lock_guard<std::mutex> guard(mutex_);
        return sent_;
    }
    // The messages delivered, as "CODE body".
    std::vector<std::string> delivered() {
        std::vector<std::string> out;
        for (const Sent& s : sent())
            if (s.delivered) out.push_back(s.code + s.body);
        return out;
    }
    // The last message of `code` delivered, "CODE body"; empty when none.
    std::string last(const std::string& code) {
        std::string found;
        for (const std::string& m : delivered())
            if (m.compare(0, code.size(), code) == 0) found = m;
        return found;
    }
    // Waits until a message of `code` was delivered `count` times.
    bool waitFor(const std::string& code, size_t count = 1, int ms = 10000) {
        std::unique_lock<std::mutex> guard(mutex_);
        return changed_.wait_for(guard, std::chrono::milliseconds(ms), [&] {
            size_t n = 0;
            for (const Sent& s : sent_) n += s.delivered && s.code == code;
            return n >= count;
        });
    }

    std::function<bool(const Request&)> refuse;
    std::atomic<bool> parent{true};
    std::atomic<bool> closed{false};

private:
    Gate* gate_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Sent> sent_;
};

class ControllerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        controller = std::make_unique<TestController>(&gate);
        ASSERT_TRUE(controller->start("worker.sock"));
    }
    void TearDown() override {
        gate.releaseAll();
        if (controller) {
            controller->addRequest(new Request("#KK#", ""));
            controller->wait();
        }
        ConvertWorker::waitForNone(10000);
        controller.reset();
    }

    // A list file in the private temporary folder; answers its path.
    std::string list(const std::string& content) {
        static int lists = 0;
        const std::string path = rz::join(rz::tempFolder(), "DPR" + std::to_string(++lists) + ".tmp");
        rz::test::writeFile(path, content);
        return path;
    }
    // A list line for source `name` (the files need not exist here).
    static std::string line(const std::string& name, const std::string& disk = "1") {
        return "/medium/" + name + "\t/work/DISK1\t" + disk + "\n";
    }
    void fs(const std::string& content) { controller->addRequest(new Request("#FS#", list(content))); }
    void fi(const std::string& content) { controller->addRequest(new Request("#FI#", list(content))); }
    void command(const std::string& code) { controller->addRequest(new Request(code, "")); }

    template <class Condition>
    static bool eventually(Condition condition, int ms = 10000) {
        const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(ms);
        while (GetTickCount64() < end) {
            if (condition()) return true;
            Sleep(5);
        }
        return condition();
    }
    size_t startedCount() { return gate.starts().size(); }

    Gate gate;
    std::unique_ptr<TestController> controller;
};

}  // namespace morphex_test
