// Windows of started programs (see startedwindows.h). Messages are texts of lines, one message per
// connection (the writer closes its side, the reader answers and closes):
//   registration  "RZWIN1", "socket\t<child's socket>", then per window
//                 "window\t<id>\t<owner id>\t<thread>\t<visible>\t<title>"; answer "ok"
//   requests      "show\t<id>\t<command>" or "post\t<id>\t<message>\t<wParam>\t<lParam>";
//                 answer "1" or "0"
// Ids are the child's own handle values in hexadecimal; the starter gives each a handle of its
// own window range.
#include <win32/debug.h>
#include <win32/folders.h>
#include <win32/localsocket.h>
#include <win32/path.h>
#include <win32/startedwindows.h>
#include <win32/sync.h>
#include <win32/thread.h>
#include <win32/window.h>

#include "kernel.h"
#include "window/internal.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <sstream>
#include <vector>

namespace {

const char kStarterVariable[] = "ROROZ_STARTER_WINDOWS";
const DWORD kExchangeTimeout = 5000;  // one message and its answer
const size_t kMessageLimit = 1u << 16;

std::vector<std::string> splitText(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

bool parseNumber(const std::string& text, int base, unsigned long long& value) {
    if (text.empty() || text.size() > 20) return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtoull(text.c_str(), &end, base);
    return errno == 0 && end && *end == '\0';
}

std::string hex(unsigned long long value) {
    std::ostringstream o;
    o << std::hex << value;
    return o.str();
}

// A title travels on one line of its own field.
std::string fieldText(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    }
    return text;
}

// Sends one message and reads the whole answer.
bool exchange(rz::LocalSocket& socket, const std::string& message, std::string& answer) {
    if (!socket.writeAll(message.data(), message.size(), kExchangeTimeout, nullptr) || !socket.shutdownWrite())
        return false;
    return socket.readToEnd(answer, kMessageLimit, kExchangeTimeout, nullptr) == rz::SocketRead::Complete;
}

bool answer(rz::LocalSocket& socket, const std::string& text) {
    return socket.writeAll(text.data(), text.size(), kExchangeTimeout, nullptr) && socket.shutdownWrite();
}

// A socket folder of our own and its listener, removed when the process ends.
struct Listener {
    std::string folder;
    rz::LocalSocket socket;
    std::string path;

    bool open(const char* prefix, const char* name) {
        if (socket.valid()) return true;
        std::string base = rz::localSocketBase();
        folder = rz::makePrivateFolder(prefix, base);
        if (folder.empty()) return false;
        path = folder + "/" + name;
        socket = rz::LocalSocket::listen(path, 16);
        if (!socket.valid()) {
            rz::removeSocketFolder(folder);
            folder.clear();
            return false;
        }
        return true;
    }
    ~Listener() {
        socket.close();
        if (!folder.empty()) rz::removeSocketFolder(folder);
    }
};

// ---- the starter's side -------------------------------------------------------------------------

struct Remote {
    DWORD pid = 0;
    unsigned long long id = 0;  // the child's handle value
    HWND owner = nullptr;       // our handle of its owner
    DWORD thread = 0;
    bool visible = false;
    std::string title;
};

struct Child {
    std::function<bool()> running;  // false once the program has ended
    bool registered = false;
    std::string socket;              // the child's socket, which it named itself
    std::vector<HWND> windows;       // registration order
};

struct Starter {
    std::mutex mu;                         // the tables below
    std::map<DWORD, Child> children;       // by process id, every child started since
    std::map<HWND, Remote> windows;        // by our handle
    std::mutex pumpMu;                     // one taker of connections at a time
    Listener listener;
};

// Never destroyed while children may still call: kept for the process's life, its folder removed
// at the end by the listener's own destructor through a static owner.
Starter& starter() {
    static Starter* s = new Starter;
    return *s;
}

struct StarterCleanup {
    ~StarterCleanup() {
        Starter& s = starter();
        std::lock_guard<std::mutex> lock(s.pumpMu);
        s.listener.socket.close();
        if (!s.listener.folder.empty()) rz::removeSocketFolder(s.listener.folder);
        s.listener.folder.clear();
    }
};

HWND handleFor(Starter& s, DWORD pid, unsigned long long id) {
    for (auto& entry : s.windows) {
        if (entry.second.pid == pid && entry.second.id == id) return entry.first;
    }
    HWND h = rz::win::reserveWindowHandle();
    Remote& r = s.windows[h];
    r.pid = pid;
    r.id = id;
    return h;
}

// Takes one registration of a child of ours; false when the message is malformed.
bool takeRegistration(Starter& s, DWORD pid, const std::string& text) {
    std::vector<std::string> lines = splitText(text, '\n');
    if (lines.empty() || lines[0] != "RZWIN1") return false;
    std::string socket;
    struct Line {
        unsigned long long id, owner, thread;
        bool visible;
        std::string title;
    };
    std::vector<Line> windows;
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        std::vector<std::string> f = splitText(lines[i], '\t');
        if (f[0] == "socket" && f.size() == 2 && !f[1].empty() && f[1][0] == '/') {
            socket = f[1];
        } else if (f[0] == "window" && f.size() == 6) {
            Line l;
            if (!parseNumber(f[1], 16, l.id) || !parseNumber(f[2], 16, l.owner) || !parseNumber(f[3], 10, l.thread))
                return false;
            l.visible = f[4] == "1";
            l.title = f[5];
            windows.push_back(l);
        } else {
            return false;
        }
    }
    if (socket.empty()) return false;
    std::lock_guard<std::mutex> lock(s.mu);
    Child& child = s.children[pid];
    child.socket = socket;
    child.windows.clear();
    for (const Line& l : windows) {
        HWND h = handleFor(s, pid, l.id);
        Remote& r = s.windows[h];
        r.owner = l.owner ? handleFor(s, pid, l.owner) : nullptr;
        r.thread = static_cast<DWORD>(l.thread);
        r.visible = l.visible;
        r.title = l.title;
        child.windows.push_back(h);
    }
    child.registered = true;
    return true;
}

// Waits up to `milliseconds` for registrations and takes every one that is waiting.
void pump(DWORD milliseconds) {
    Starter& s = starter();
    std::lock_guard<std::mutex> pumpLock(s.pumpMu);
    if (!s.listener.socket.valid()) return;
    if (s.listener.socket.waitReadable(milliseconds, nullptr) != rz::SocketWait::Ready) return;
    for (;;) {
        rz::LocalSocket peer = s.listener.socket.accept();
        if (!peer.valid()) return;
        rz::PeerCredentials who;
        bool ours = false;
        if (peer.peerCredentials(who) && who.userId == rz::currentUserId()) {
            std::lock_guard<std::mutex> lock(s.mu);
            ours = s.children.count(who.processId) != 0;
        }
        if (!ours) {
            OutputDebugString("window registration refused: not a program that this process started\n");
            continue;  // closed unanswered
        }
        std::string text;
        if (peer.readToEnd(text, kMessageLimit, kExchangeTimeout, nullptr) != rz::SocketRead::Complete) continue;
        if (takeRegistration(s, who.processId, text)) answer(peer, "ok");
    }
}

bool lookup(HWND h, Remote& out) {
    Starter& s = starter();
    std::lock_guard<std::mutex> lock(s.mu);
    auto it = s.windows.find(h);
    if (it == s.windows.end()) return false;
    auto child = s.children.find(it->second.pid);
    if (child == s.children.end() || (child->second.running && !child->second.running())) return false;
    // a window the child no longer registers is gone
    const std::vector<HWND>& current = child->second.windows;
    if (std::find(current.begin(), current.end(), h) == current.end()) return false;
    out = it->second;
    return true;
}

// Sends one request about window `h` to its program; false when it cannot be delivered.
bool request(HWND h, const std::string& verb, const std::string& rest, std::string& reply) {
    Remote r;
    std::string socket;
    if (!lookup(h, r)) return false;
    {
        Starter& s = starter();
        std::lock_guard<std::mutex> lock(s.mu);
        socket = s.children[r.pid].socket;
    }
    rz::LocalSocket peer = rz::LocalSocket::connect(socket, kExchangeTimeout, nullptr);
    rz::PeerCredentials who;
    if (!peer.valid() || !peer.peerCredentials(who) || who.processId != r.pid || who.userId != rz::currentUserId()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    return exchange(peer, verb + "\t" + hex(r.id) + "\t" + rest + "\n", reply);
}

// ---- the started program's side -------------------------------------------------------------

Listener& childListener() {
    static Listener* l = new Listener;
    return *l;
}

struct ChildCleanup {
    ~ChildCleanup() {
        Listener& l = childListener();
        l.socket.close();
        if (!l.folder.empty()) rz::removeSocketFolder(l.folder);
        l.folder.clear();
    }
};

std::mutex& childMutex() {
    static std::mutex* m = new std::mutex;
    return *m;
}

BOOL collectTopLevel(HWND h, LPARAM data) {
    auto* out = reinterpret_cast<std::string*>(data);
    char title[1024] = "";
    GetWindowText(h, title, sizeof title);
    const bool visible = (GetWindowLong(h, GWL_STYLE) & WS_VISIBLE) != 0;
    *out += "window\t" + hex(reinterpret_cast<uintptr_t>(h)) + "\t" + hex(reinterpret_cast<uintptr_t>(GetParent(h))) +
            "\t" + std::to_string(GetWindowThreadProcessId(h, nullptr)) + "\t" + (visible ? "1" : "0") + "\t" +
            fieldText(title) + "\n";
    return TRUE;
}

bool isOwnTopLevel(HWND h) {
    return IsWindow(h) && !(GetWindowLong(h, GWL_STYLE) & WS_CHILD);
}

std::string carryOut(const std::string& text) {
    std::vector<std::string> f = splitText(text.substr(0, text.find('\n')), '\t');
    unsigned long long id = 0, a = 0, b = 0, c = 0;
    if (f.size() < 3 || !parseNumber(f[1], 16, id)) return "0";
    HWND h = reinterpret_cast<HWND>(static_cast<uintptr_t>(id));
    if (!isOwnTopLevel(h)) return "0";
    if (f[0] == "show" && f.size() >= 3 && parseNumber(f[2], 10, a))
        return ShowWindow(h, static_cast<int>(a)) ? "1" : "0";
    if (f[0] == "post" && f.size() >= 5 && parseNumber(f[2], 10, a) && parseNumber(f[3], 10, b) &&
        parseNumber(f[4], 10, c))
        return PostMessage(h, static_cast<UINT>(a), static_cast<WPARAM>(b), static_cast<LPARAM>(c)) ? "1" : "0";
    return "0";
}

}  // namespace

namespace rz::win {

std::string starterSocketForChildren() {
    static StarterCleanup cleanup;
    Starter& s = starter();
    std::lock_guard<std::mutex> lock(s.pumpMu);
    return s.listener.open("Windows", "w") ? s.listener.path : std::string();
}

const char* starterSocketVariable() { return kStarterVariable; }

void noteStartedChild(DWORD pid, std::function<bool()> running) {
    Starter& s = starter();
    std::lock_guard<std::mutex> lock(s.mu);
    Child& child = s.children[pid];
    child = Child();  // a process id used again is a new program
    child.running = std::move(running);
}

bool isStartedWindow(HWND h) {
    Starter& s = starter();
    std::lock_guard<std::mutex> lock(s.mu);
    return s.windows.count(h) != 0;
}

bool isStartedThread(DWORD thread) {
    Starter& s = starter();
    std::lock_guard<std::mutex> lock(s.mu);
    return s.children.count(thread) != 0;
}

BOOL enumStartedWindows(DWORD thread, WNDENUMPROC proc, LPARAM lParam) {
    pump(0);
    std::vector<HWND> list;
    {
        Starter& s = starter();
        std::lock_guard<std::mutex> lock(s.mu);
        auto child = s.children.find(thread);
        // an ended program's windows are gone with it
        if (child != s.children.end() && (!child->second.running || child->second.running())) {
            for (HWND h : child->second.windows) {
                if (s.windows[h].thread == thread) list.push_back(h);
            }
        }
    }
    for (HWND h : list) {
        if (!proc(h, lParam)) return FALSE;
    }
    return TRUE;
}

bool startedWindowAlive(HWND h) {
    Remote r;
    return lookup(h, r);
}

int startedWindowText(HWND h, LPSTR text, int maxCount) {
    pump(0);
    Remote r;
    if (!lookup(h, r) || !text || maxCount <= 0) return 0;
    size_t room = static_cast<size_t>(maxCount) - 1, n = 0;
    while (n < r.title.size()) {
        size_t len = rz::isLeadByte(static_cast<unsigned char>(r.title[n])) && n + 1 < r.title.size() ? 2 : 1;
        if (n + len > room) break;
        n += len;
    }
    std::memcpy(text, r.title.data(), n);
    text[n] = '\0';
    return static_cast<int>(n);
}

HWND startedWindowParent(HWND h) {
    Remote r;
    return lookup(h, r) ? r.owner : nullptr;
}

DWORD startedWindowThread(HWND h, LPDWORD processId) {
    Remote r;
    if (!lookup(h, r)) return 0;
    if (processId) *processId = r.pid;
    return r.thread;
}

BOOL showStartedWindow(HWND h, int command) {
    std::string reply;
    if (command < 0 || !request(h, "show", std::to_string(command), reply)) return FALSE;
    {
        Starter& s = starter();
        std::lock_guard<std::mutex> lock(s.mu);
        auto it = s.windows.find(h);
        if (it != s.windows.end()) it->second.visible = command != SW_HIDE;
    }
    return reply == "1" ? TRUE : FALSE;
}

BOOL postToStartedWindow(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    std::string reply;
    const std::string rest = std::to_string(message) + "\t" + std::to_string(static_cast<unsigned long long>(wParam)) +
                             "\t" + std::to_string(static_cast<unsigned long long>(lParam));
    if (!request(h, "post", rest, reply)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    return reply == "1" ? TRUE : FALSE;
}

}  // namespace rz::win

DWORD WaitForInputIdle(HANDLE process, DWORD milliseconds) {
    const DWORD pid = rz::detail::processIdOf(process);
    if (pid == 0 || !rz::win::isStartedThread(pid)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return WAIT_FAILED;
    }
    auto registered = [pid] {
        Starter& s = starter();
        std::lock_guard<std::mutex> lock(s.mu);
        return s.children[pid].registered;
    };
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        if (registered()) return 0;
        if (WaitForSingleObject(process, 0) == WAIT_OBJECT_0) {
            pump(0);  // it may have registered just before it ended
            if (registered()) return 0;
            SetLastError(ERROR_PROCESS_ABORTED);
            return WAIT_FAILED;
        }
        DWORD slice = 50;
        if (milliseconds != INFINITE) {
            const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
            if (spent >= static_cast<long long>(milliseconds)) {
                pump(0);
                return registered() ? 0 : WAIT_TIMEOUT;
            }
            slice = static_cast<DWORD>(std::min<long long>(slice, static_cast<long long>(milliseconds) - spent));
        }
        pump(slice);
    }
}

namespace rz {

bool registerWindowsWithStarter() {
    static ChildCleanup cleanup;
    const char* starterPath = std::getenv(kStarterVariable);
    if (!starterPath || !*starterPath) {
        SetLastError(ERROR_NOT_FOUND);
        return false;
    }
    std::lock_guard<std::mutex> lock(childMutex());
    Listener& own = childListener();
    if (!own.open("Started", "s")) return false;
    std::string message = "RZWIN1\nsocket\t" + own.path + "\n";
    EnumWindows(&collectTopLevel, reinterpret_cast<LPARAM>(&message));
    LocalSocket peer = LocalSocket::connect(rz::programPath(starterPath), kExchangeTimeout, nullptr);
    if (!peer.valid()) return false;
    PeerCredentials who;
    if (!peer.peerCredentials(who) || who.processId != parentProcessId() || who.userId != currentUserId()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    std::string reply;
    if (!exchange(peer, message, reply) || reply != "ok") {
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    return true;
}

bool serveStarterRequests(DWORD milliseconds) {
    LocalSocket peer;
    {
        std::lock_guard<std::mutex> lock(childMutex());
        Listener& own = childListener();
        if (!own.socket.valid() || own.socket.waitReadable(milliseconds, nullptr) != SocketWait::Ready) return false;
        peer = own.socket.accept();
    }
    if (!peer.valid()) return false;
    PeerCredentials who;
    if (!peer.peerCredentials(who) || who.processId != parentProcessId() || who.userId != currentUserId())
        return false;  // only the starter may ask
    std::string text;
    if (peer.readToEnd(text, kMessageLimit, kExchangeTimeout, nullptr) != SocketRead::Complete) return false;
    answer(peer, carryOut(text));
    return true;
}

}  // namespace rz
