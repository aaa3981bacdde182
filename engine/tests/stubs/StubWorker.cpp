// A stand-in for the conversion worker, for tests only: started as "Morphex <client socket> <flag>",
// it speaks the conversion channel with the same socket library and follows a script, the file
// "StubMorphex.script" in the test sandbox ($ROROZ_TEST_SANDBOX), one command a line:
//
//   announce                 "#CS#" with the name of its own socket (beside the client's)
//   announce-raw BODY        "#CS#" with BODY instead
//   await CODE [CODE...]     handle messages until one of these codes has come (30 s at most)
//   convert [RESULT [COUNT]] one "#FE#" for every listed file not yet answered (or the next COUNT),
//                            with that result (1, the default, writes the converted files into
//                            the target folder)
//   serve                    answer lists until "#CE#" (then finish) or "#CT#" (then stop)
//   send TEXT                one message as it stands (\t, \r, \n and \0 are escapes)
//   send-long SIZE           one "#SS#" message of SIZE bytes, written raw
//   fe BODY                  "#FE#" with BODY (escapes as for send)
//   foreign TEXT             another process (this program again) sends TEXT to the client
//   sleep MS                 pauses
//   log TEXT                 appends TEXT to its log (to show that it got that far)
//   hang                     does nothing any more, whatever comes
//   finish                   sends "#CE#" and exits
//   stop [BODY]              sends "#CT#" with BODY and exits
//   exit CODE                exits without a message
//
// Without a script it announces itself, converts the first list with result 1 and finishes. What
// it receives, sends and refuses is appended to "StubMorphex.log" in the sandbox.
#include <net/NotifySender.h>
#include <net/Request.h>
#include <net/RequestAnalyser.h>
#include <net/listen_socket.h>
#include <net/request_socket.h>

#include <win32/fileapi.h>
#include <win32/localsocket.h>
#include <win32/path.h>
#include <win32/process.h>
#include <win32/sync.h>
#include <win32/text.h>
#include <win32/timeapi.h>

#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string sandboxFile(const char* name) {
    const char* sandbox = std::getenv("ROROZ_TEST_SANDBOX");
    return rz::join(rz::programPath(sandbox ? sandbox : "."), name);
}

std::mutex g_logMutex;

void log(const std::string& line) {
    std::lock_guard<std::mutex> guard(g_logMutex);
    std::ofstream out(rz::toUtf8(sandboxFile("StubMorphex.log")), std::ios::app | std::ios::binary);
    out << line << "\n";
}

std::string unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            char next = text[++i];
            if (next == 't') out += '\t';
            else if (next == 'r') out += '\r';
            else if (next == 'n') out += '\n';
            else if (next == '0') out += '\0';
            else out += next;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Requests from the client, in order of arrival.
struct Inbox {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Request*> requests;

    void add(Request* request) {
        std::lock_guard<std::mutex> guard(mutex);
        requests.push_back(request);
        changed.notify_all();
    }
    Request* take(int milliseconds) {
        std::unique_lock<std::mutex> guard(mutex);
        if (!changed.wait_for(guard, std::chrono::milliseconds(milliseconds), [&] { return !requests.empty(); }))
            return nullptr;
        Request* request = requests.front();
        requests.pop_front();
        return request;
    }
};

class Connection : public request_socket {
public:
    Connection(listen_socket* listener, Inbox* inbox) : request_socket(listener), inbox_(inbox) {}
    ~Connection() override { close(); }
    void onRequest(Request* request) override {
        log("recv " + request->code + request->body);
        inbox_->add(request);
    }

private:
    Inbox* inbox_;
};

// Takes messages from its parent only, as the real worker does.
class Listener : public listen_socket {
public:
    Listener(const std::string& path, Inbox* inbox) : listen_socket(network::socket_address::parse(path), 10000), inbox_(inbox) {}
    ~Listener() override { close(); }
    request_socket* createConnection(rz::LocalSocket&, const rz::PeerCredentials&) override {
        return new Connection(this, inbox_);
    }
    bool acceptPeer(const rz::PeerCredentials& peer) override {
        return listen_socket::acceptPeer(peer) && peer.processId == rz::parentProcessId();
    }
    void onRefused(const rz::PeerCredentials& peer, bool) override { log("refused " + std::to_string(peer.processId)); }

private:
    Inbox* inbox_;
};

struct Line {
    std::string source, target, media;
};

class Worker {
public:
    Worker(const std::string& clientPath, const std::string& ownPath)
        : clientPath_(clientPath), ownPath_(ownPath), listener_(ownPath, &inbox_) {
        sender_.setDestination(network::socket_address::parse(clientPath));
    }

    bool listen() { return listener_.startListening(); }

    bool send(const std::string& text) {
        Request request(text.substr(0, 4), text.size() > 4 ? text.substr(4) : std::string());
        bool sent = sender_.send(&request);
        log((sent ? "sent " : "send-failed ") + text);
        return sent;
    }

    // Handles one request: lists are read, the end and the stop remembered.
    void handle(Request* request) {
        if (request->code == "#FS#" || request->code == "#FI#") readList(request->body);
        if (request->code == "#CE#") endAsked_ = true;
        if (request->code == "#CT#") stopAsked_ = true;
    }

    bool await(const std::vector<std::string>& codes, int milliseconds = 30000) {
        ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(milliseconds);
        for (;;) {
            ULONGLONG now = GetTickCount64();
            if (now >= end) return false;
            Request* request = inbox_.take(static_cast<int>(end - now));
            if (!request) return false;
            handle(request);
            std::string code = request->code;
            delete request;
            for (const std::string& c : codes)
                if (c == code) return true;
        }
    }

    void convert(int result, size_t count = static_cast<size_t>(-1)) {
        for (; next_ < lines_.size() && count > 0; --count) {
            const Line& line = lines_[next_++];
            send("#FE#" + convertOne(line, result));
        }
    }

    // Until the client ends the run; then answers it as the worker does.
    void serve() {
        for (;;) {
            convert(1);
            if (stopAsked_) {
                send("#CT#");
                return;
            }
            if (endAsked_) {
                send("#CE#");
                return;
            }
            await({"#FS#", "#FI#", "#CE#", "#CT#"}, 600000);
        }
    }

    bool sendLong(size_t size) {
        std::string text = "#SS#" + std::string(size > 4 ? size - 4 : 0, 'x');
        rz::LocalSocket s = rz::LocalSocket::connect(clientPath_, 5000, nullptr);
        bool sent = s.valid() && s.writeAll(text.data(), text.size(), 5000, nullptr) && s.shutdownWrite();
        std::string nothing;
        if (sent) sent = s.readToEnd(nothing, 0, 5000, nullptr) == rz::SocketRead::Complete;
        log(std::string(sent ? "sent-long " : "send-long-failed ") + std::to_string(size));
        return sent;
    }

    std::string ownName() const { return rz::fileName(ownPath_); }

private:
    void readList(const std::string& path) {
        std::ifstream in(rz::toUtf8(path), std::ios::binary);
        if (!in) {
            log("list-unreadable " + path);
            return;
        }
        std::string text;
        while (std::getline(in, text)) {
            if (!text.empty() && text.back() == '\r') text.pop_back();
            if (text.empty()) continue;
            Line line;
            std::istringstream fields(text);
            std::getline(fields, line.source, '\t');
            std::getline(fields, line.target, '\t');
            std::getline(fields, line.media, '\t');
            lines_.push_back(line);
        }
    }

    static void writeFile(const std::string& path, const std::string& content) {
        std::ofstream out(rz::osPath(path), std::ios::binary | std::ios::trunc);
        out << content;
    }

    std::string convertOne(const Line& line, int result) {
        std::string preview, meta, markup, thumbnail;
        int pages = 0;
        std::string stem = rz::fileStem(line.source);
        if (result == 1) {
            rz::createFolderTree(line.target);
            std::string ext = rz::extension(line.source);
            preview = rz::join(line.target, stem + (ext == "PDF" ? ".PDF" : ".EMF"));
            writeFile(preview, "preview of " + line.source);
            thumbnail = rz::join(line.target, stem + ".BMP");
            writeFile(thumbnail, "thumbnail");
            meta = rz::join(line.target, stem + ".MTA");
            pages = 2;
            for (int p = 1; p <= pages; ++p) writeFile(meta + "(P" + std::to_string(p) + ")", "page");
            markup = rz::join(line.target, stem + ".~RED");
        }
        ++done_;
        std::ostringstream body;
        body << result << '\t' << line.source << '\t' << preview << '\t' << meta << '\t' << markup << '\t'
             << thumbnail << '\t' << pages << '\t' << line.media << '\t' << done_ << '\t' << lines_.size();
        return body.str();
    }

    std::string clientPath_;
    std::string ownPath_;
    Inbox inbox_;
    Listener listener_;
    NotifySender sender_;
    std::vector<Line> lines_;
    size_t next_ = 0;
    size_t done_ = 0;
    bool endAsked_ = false;
    bool stopAsked_ = false;
};

std::vector<std::string> readScript() {
    std::vector<std::string> lines;
    std::ifstream in(rz::toUtf8(sandboxFile("StubMorphex.script")), std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    }
    if (lines.empty()) lines = {"announce", "await #FS# #CE#", "convert", "finish"};
    return lines;
}

// Another process of the same user, not the one the client started.
int foreign(const std::string& clientPath, const std::string& text) {
    rz::LocalSocket s = rz::LocalSocket::connect(clientPath, 5000, nullptr);
    if (!s.valid()) return 3;
    // Taken only when everything was written and the client read it to the end.
    const bool written = s.writeAll(text.data(), text.size(), 5000, nullptr) && s.shutdownWrite();
    std::string nothing;
    return written && s.readToEnd(nothing, 0, 5000, nullptr) == rz::SocketRead::Complete ? 0 : 1;
}

int runForeign(const std::string& self, const std::string& clientPath, const std::string& text) {
    std::string line = rz::joinCommandLine({self, "--foreign", clientPath, text});
    STARTUPINFO si{};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi{};
    if (!CreateProcess(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return -1;
    WaitForSingleObject(pi.hProcess, 30000);
    DWORD code = 0;
    GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
    return static_cast<int>(code);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 4 && std::string(argv[1]) == "--foreign")
        return foreign(rz::programPath(argv[2]), unescape(rz::programPath(argv[3])));
    if (argc < 3) return 2;
    const std::string self = rz::programPath(argv[0]);
    const std::string clientPath = rz::programPath(argv[1]);
    log("args " + clientPath + " " + argv[2]);

    const std::string ownPath = rz::join(rz::parentPath(clientPath), "stub-" + std::to_string(GetCurrentProcessId()) + ".sock");
    Worker worker(clientPath, ownPath);
    if (!worker.listen()) {
        log("cannot-listen " + ownPath);
        return 3;
    }
    for (const std::string& command : readScript()) {
        std::string word = command.substr(0, command.find(' '));
        std::string rest = command.size() > word.size() ? command.substr(word.size() + 1) : std::string();
        if (word == "announce") {
            worker.send("#CS#" + worker.ownName());
        } else if (word == "announce-raw") {
            worker.send("#CS#" + unescape(rest));
        } else if (word == "await") {
            std::vector<std::string> codes;
            std::istringstream words(rest);
            for (std::string code; words >> code;) codes.push_back(code);
            if (!worker.await(codes)) {
                log("await-timeout " + rest);
                return 4;
            }
        } else if (word == "convert") {
            std::istringstream words(rest);
            std::string resultWord, countWord;
            words >> resultWord >> countWord;
            const int result = resultWord.empty() ? 1 : std::atoi(resultWord.c_str());
            const long count = countWord.empty() ? -1 : std::atol(countWord.c_str());
            worker.convert(result, count < 0 ? static_cast<size_t>(-1) : static_cast<size_t>(count));
        } else if (word == "serve") {
            worker.serve();
            return 0;
        } else if (word == "send") {
            worker.send(unescape(rest));
        } else if (word == "send-long") {
            worker.sendLong(static_cast<size_t>(std::atol(rest.c_str())));
        } else if (word == "fe") {
            worker.send("#FE#" + unescape(rest));
        } else if (word == "foreign") {
            log("foreign " + std::to_string(runForeign(self, clientPath, rest)));
        } else if (word == "sleep") {
            Sleep(static_cast<DWORD>(std::atol(rest.c_str())));
        } else if (word == "log") {
            log(rest);
        } else if (word == "hang") {
            log("hang");
            for (;;) Sleep(1000);
        } else if (word == "finish") {
            worker.send("#CE#");
            return 0;
        } else if (word == "stop") {
            worker.send("#CT#" + unescape(rest));
            return 0;
        } else if (word == "exit") {
            return std::atoi(rest.c_str());
        } else {
            log("unknown-command " + command);
            return 5;
        }
    }
    return 0;
}
