// The conversion worker program run by the test as its client: a run folder only this user may
// enter with the client's socket in it, the worker started with that socket and a flag, the
// messages it sends collected in order, and messages sent to its socket.
#pragma once

#include <net/NotifySender.h>
#include <net/Request.h>
#include <net/listen_socket.h>
#include <net/request_socket.h>

#include <testkit/testkit.h>

#include <win32/folders.h>
#include <win32/localsocket.h>
#include <win32/path.h>
#include <win32/process.h>
#include <win32/sync.h>

#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace morphex_test {

class WorkerRun {
public:
    WorkerRun() : folder_(rz::makePrivateFolder("MorphexTest", rz::localSocketBase())), listener_(this) {
        listener_.startListening();
    }
    ~WorkerRun() {
        if (process_.hProcess) {
            if (WaitForSingleObject(process_.hProcess, 0) != WAIT_OBJECT_0) TerminateProcess(process_.hProcess, 9);
            WaitForSingleObject(process_.hProcess, INFINITE);
            CloseHandle(process_.hProcess);
            CloseHandle(process_.hThread);
        }
        listener_.close();
        rz::removeSocketFolder(folder_);
    }
    WorkerRun(const WorkerRun&) = delete;
    WorkerRun& operator=(const WorkerRun&) = delete;

    std::string socket() const { return rz::join(folder_, "client.sock"); }
    std::string workerSocket() const { return rz::join(folder_, "worker.sock"); }

    // Starts the worker with the socket and the flag; `appFolder` (when given) becomes its
    // application folder.
    bool start(const std::string& flag = "1", const std::string& appFolder = std::string()) {
        return launch({MORPHEX_PATH, socket(), flag}, appFolder);
    }
    bool launch(const std::vector<std::string>& args, const std::string& appFolder = std::string()) {
        const char* saved = std::getenv("ROROZ_APP_DIR");
        const std::string keep = saved ? saved : "";
        if (!appFolder.empty()) setenv("ROROZ_APP_DIR", appFolder.c_str(), 1);
        std::string line = rz::joinCommandLine(args);
        STARTUPINFO startup{};
        startup.cb = sizeof startup;
        const bool started =
            CreateProcess(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process_) != FALSE;
        if (!appFolder.empty()) setenv("ROROZ_APP_DIR", keep.c_str(), 1);
        return started;
    }

    // The next message of the worker (false after `ms` without one).
    bool next(Request& out, int ms = 20000) {
        std::unique_lock<std::mutex> guard(mutex_);
        if (!changed_.wait_for(guard, std::chrono::milliseconds(ms), [&] { return !inbox_.empty(); })) return false;
        out = inbox_.front();
        inbox_.pop_front();
        return true;
    }
    // The messages up to and including the next one of `code`; false when none came in time.
    bool until(const std::string& code, std::vector<Request>& seen, int ms = 20000) {
        Request r;
        while (next(r, ms)) {
            seen.push_back(r);
            if (r.code == code) return true;
        }
        return false;
    }
    bool send(const std::string& text) {
        NotifySender sender;
        sender.setDestination(network::socket_address::parse(workerSocket()));
        Request r(text.substr(0, 4), text.size() > 4 ? text.substr(4) : std::string());
        return sender.send(&r);
    }
    // Writes bytes as they stand (any length, or none) and ends the connection.
    bool sendRaw(const std::string& bytes) {
        rz::LocalSocket s = rz::LocalSocket::connect(workerSocket(), 5000, nullptr);
        if (!s.valid()) return false;
        const bool written = bytes.empty() || s.writeAll(bytes.data(), bytes.size(), 5000, nullptr);
        s.shutdownWrite();
        std::string nothing;
        s.readToEnd(nothing, 0, 5000, nullptr);
        return written;
    }
    // The worker's exit status; -1 when it has not ended after `ms`.
    int exitCode(int ms = 20000) {
        if (WaitForSingleObject(process_.hProcess, static_cast<DWORD>(ms)) != WAIT_OBJECT_0) return -1;
        DWORD code = 0;
        GetExitCodeProcess(process_.hProcess, &code);
        return static_cast<int>(code);
    }
    DWORD processId() const { return process_.dwProcessId; }
    HANDLE process() const { return process_.hProcess; }

private:
    void receive(const Request& request) {
        std::lock_guard<std::mutex> guard(mutex_);
        inbox_.push_back(request);
        changed_.notify_all();
    }

    class Connection : public request_socket {
    public:
        Connection(listen_socket* listener, WorkerRun* run) : request_socket(listener), run_(run) {}
        ~Connection() override { close(); }
        void onRequest(Request* request) override {
            run_->receive(*request);
            delete request;
        }

    private:
        WorkerRun* run_;
    };

    class Listener : public listen_socket {
    public:
        explicit Listener(WorkerRun* run)
            : listen_socket(network::socket_address::parse(run->socket()), 10000), run_(run) {}
        ~Listener() override { close(); }
        request_socket* createConnection(rz::LocalSocket&, const rz::PeerCredentials&) override {
            return new Connection(this, run_);
        }

    private:
        WorkerRun* run_;
    };

    std::string folder_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Request> inbox_;
    Listener listener_;
    PROCESS_INFORMATION process_{};
};

}  // namespace morphex_test
