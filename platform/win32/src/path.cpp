#include <win32/path.h>
#include <win32/text.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <mutex>
#include <pthread.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace {

// Within this file, so that a loop over every byte of a path (a key is made for each path
// looked up) need not call out for it.
inline bool leadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

bool asciiOnly(const std::string& s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// Well-formed UTF-8: no stray continuation byte, overlong form, surrogate or value past U+10FFFF.
bool wellFormedUtf8(const std::string& s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const size_t n = s.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t len;
        unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            if (c == 0xE0) lo = 0xA0;
            if (c == 0xED) hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            if (c == 0xF0) lo = 0x90;
            if (c == 0xF4) hi = 0x8F;
        } else {
            return false;
        }
        if (i + len > n || p[i + 1] < lo || p[i + 1] > hi) return false;
        for (size_t k = 2; k < len; ++k)
            if (p[i + k] < 0x80 || p[i + k] > 0xBF) return false;
        i += len;
    }
    return true;
}

// Applies `convert` to each component of a path between its '/' separators.
template <typename Convert>
std::string eachComponent(const std::string& path, Convert convert) {
    std::string out;
    out.reserve(path.size());
    for (size_t i = 0; i <= path.size();) {
        size_t j = path.find('/', i);
        if (j == std::string::npos) j = path.size();
        out += convert(path.substr(i, j - i));
        if (j < path.size()) out += '/';
        i = j + 1;
    }
    return out;
}

// A name on disk that is not UTF-8 was made on Windows (a folder unpacked as it was archived):
// its bytes are the CP932 name itself and are kept as they are.
std::string programName(const std::string& osName) {
    return wellFormedUtf8(osName) ? rz::fromUtf8(osName) : osName;
}

// The UTF-8 form of a program name; bytes that are no CP932 text stay as they are, so that a
// name taken from disk as it was finds its file again.
std::string osName(const std::string& name) {
    std::string u;
    return rz::cp932ToUtf8(name, u) ? u : name;
}

// The spelling by which a name on disk is looked up: a CP932 name in its UTF-8 form, so that
// the program's name for it finds it.
std::string lookupSpelling(const std::string& onDisk) {
    if (asciiOnly(onDisk) || wellFormedUtf8(onDisk)) return onDisk;
    std::string u;
    return rz::cp932ToUtf8(onDisk, u) ? u : onDisk;
}

// ASCII-only folding of a UTF-8 name. In UTF-8 every byte of a non-ASCII character is >= 0x80,
// so folding there never touches what was a CP932 trail byte.
std::string foldUtf8(const std::string& s) {
    std::string r = s;
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

// The entries of one folder by folded name: the spelling chosen for a name (the smallest of
// several, so the choice is stable) and how many spellings there are.
struct Spellings {
    std::string chosen;
    unsigned count = 0;
};

struct FolderEntries {
    dev_t dev = 0;
    ino_t ino = 0;
    struct timespec mtime {};
    int watch = -1;  // kept in step by change notices; -1: checked by modification time
    std::unordered_map<std::string, Spellings> byFold;

    void add(const std::string& name) {
        Spellings& s = byFold[foldUtf8(lookupSpelling(name))];
        if (s.count++ == 0 || name < s.chosen) s.chosen = name;
    }
    // False when the listing can no longer tell which spelling is left.
    bool remove(const std::string& name) {
        auto it = byFold.find(foldUtf8(lookupSpelling(name)));
        if (it == byFold.end()) return true;
        if (--it->second.count == 0) {
            byFold.erase(it);
            return true;
        }
        return it->second.chosen != name;
    }
};

// Folder listings answer which spelling a name has on disk. A listed folder is watched for
// change notices, so that the listing follows every entry made, removed or renamed (ours or
// another process's) without reading the folder again: copying thousands of new files into one
// folder would otherwise list it once per file. A folder that cannot be watched is read again
// whenever its modification time changes. Whole-path results are verified on use.
enum class Lookup { NoFolder, Absent, Found };

class ResolveCache {
public:
    ResolveCache() {
        // A child made by fork shares the parent's notices: reading them would take them from
        // the parent. The child starts afresh instead.
        ::pthread_atfork(nullptr, nullptr, [] { forked_ = true; });
    }

    Lookup findNoCase(const std::string& folder, const std::string& name, std::string& match) {
        struct stat st;
        if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return Lookup::NoFolder;
        std::lock_guard<std::mutex> lock(mutex_);
        if (forked_.exchange(false)) reset();
        takeNotices();
        auto it = folders_.find(folder);
        if (it != folders_.end() && !current(it->second, st)) {
            forget(it);
            it = folders_.end();
        }
        if (it == folders_.end()) {
            if (folders_.size() >= kMaxFolders) reset();
            FolderEntries e;
            e.dev = st.st_dev;
            e.ino = st.st_ino;
            e.mtime = st.st_mtim;
            // Watched before it is read: nothing that changes in between is missed.
            e.watch = watch(folder);
            if (!readFolder(folder, e)) {
                if (e.watch >= 0) unwatch(e.watch, folder);
                return Lookup::NoFolder;
            }
            it = folders_.emplace(folder, std::move(e)).first;
        }
        auto hit = it->second.byFold.find(foldUtf8(name));
        if (hit == it->second.byFold.end()) return Lookup::Absent;
        match = hit->second.chosen;
        return Lookup::Found;
    }

    bool cachedPath(const std::string& key, std::string& resolved) {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = paths_.find(key);
        if (it == paths_.end()) return false;
        struct stat st;
        if (::lstat(it->second.c_str(), &st) != 0) {
            paths_.erase(it);
            return false;
        }
        resolved = it->second;
        return true;
    }

    void rememberPath(const std::string& key, const std::string& resolved) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (paths_.size() >= kMaxPaths) paths_.clear();
        paths_[key] = resolved;
    }

    void clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        reset();
        paths_.clear();
    }

private:
    static constexpr size_t kMaxFolders = 1024;
    static constexpr size_t kMaxPaths = 8192;
    static constexpr uint32_t kNotices = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF |
                                         IN_MOVE_SELF | IN_ONLYDIR;

    static bool readFolder(const std::string& folder, FolderEntries& e) {
        DIR* d = ::opendir(folder.c_str());
        if (!d) return false;
        while (struct dirent* de = ::readdir(d)) {
            std::string n = de->d_name;
            if (n == "." || n == "..") continue;
            e.add(n);
        }
        ::closedir(d);
        return true;
    }

    static bool current(const FolderEntries& e, const struct stat& st) {
        if (e.dev != st.st_dev || e.ino != st.st_ino) return false;
        return e.watch >= 0 || (e.mtime.tv_sec == st.st_mtim.tv_sec && e.mtime.tv_nsec == st.st_mtim.tv_nsec);
    }

    int watch(const std::string& folder) {
        if (notices_ < 0 && !noticesFailed_) {
            notices_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
            noticesFailed_ = notices_ < 0;
        }
        if (notices_ < 0) return -1;
        int wd = ::inotify_add_watch(notices_, folder.c_str(), kNotices);
        if (wd >= 0) watched_[wd].push_back(folder);
        return wd;
    }

    void unwatch(int wd, const std::string& folder) {
        auto it = watched_.find(wd);
        if (it == watched_.end()) return;
        auto& keys = it->second;
        keys.erase(std::remove(keys.begin(), keys.end(), folder), keys.end());
        if (keys.empty()) {
            ::inotify_rm_watch(notices_, wd);
            watched_.erase(it);
        }
    }

    void forget(std::unordered_map<std::string, FolderEntries>::iterator it) {
        if (it->second.watch >= 0) unwatch(it->second.watch, it->first);
        folders_.erase(it);
    }

    // Drops every listing and watch.
    void reset() {
        folders_.clear();
        watched_.clear();
        if (notices_ >= 0) ::close(notices_);
        notices_ = -1;
    }

    // Applies the change notices that have arrived to the listings they concern.
    void takeNotices() {
        if (notices_ < 0) return;
        alignas(struct inotify_event) char buffer[64 * 1024];
        // A read that leaves room for the largest notice took every notice there was: reading
        // again only to be told so would cost a call on every look-up.
        const ssize_t full = static_cast<ssize_t>(sizeof(buffer) - sizeof(struct inotify_event) - NAME_MAX - 1);
        for (ssize_t n = full; n >= full;) {
            n = ::read(notices_, buffer, sizeof(buffer));
            if (n <= 0) return;  // EAGAIN: none left
            for (ssize_t at = 0; at < n;) {
                const auto* ev = reinterpret_cast<const struct inotify_event*>(buffer + at);
                at += static_cast<ssize_t>(sizeof(struct inotify_event) + ev->len);
                if (ev->mask & IN_Q_OVERFLOW) {
                    reset();  // notices were lost: read every folder again
                    return;
                }
                apply(*ev);
            }
        }
    }

    void apply(const struct inotify_event& ev) {
        auto w = watched_.find(ev.wd);
        if (w == watched_.end()) return;
        std::vector<std::string> keys = w->second;
        for (const std::string& key : keys) {
            auto it = folders_.find(key);
            if (it == folders_.end()) continue;
            bool keep = !(ev.mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT));
            if (keep && ev.len > 0) {
                std::string name = ev.name;
                if (ev.mask & (IN_CREATE | IN_MOVED_TO)) it->second.add(name);
                if (ev.mask & (IN_DELETE | IN_MOVED_FROM)) keep = it->second.remove(name);
            }
            if (!keep) {
                if (ev.mask & IN_IGNORED) it->second.watch = -1;  // the watch is gone already
                forget(it);
            }
        }
        if (ev.mask & IN_IGNORED) watched_.erase(ev.wd);
    }

    static std::atomic<bool> forked_;
    std::mutex mutex_;
    std::unordered_map<std::string, FolderEntries> folders_;
    std::unordered_map<int, std::vector<std::string>> watched_;  // watch -> folders it serves
    int notices_ = -1;
    bool noticesFailed_ = false;
    std::unordered_map<std::string, std::string> paths_;
};

std::atomic<bool> ResolveCache::forked_{false};

ResolveCache& cache() {
    static ResolveCache c;
    return c;
}

bool existsNoFollow(const std::string& p) {
    struct stat st;
    return ::lstat(p.c_str(), &st) == 0;
}

std::string appendComponent(const std::string& cur, const std::string& comp) {
    return cur.empty() ? comp : (cur.back() == '/' ? cur + comp : cur + "/" + comp);
}

// Resolves `u` (UTF-8) component by component; `complete` tells whether every component was found.
std::string resolveNoCase(const std::string& u, bool& complete) {
    complete = true;
    // Most paths that do not exist are new names in a folder that does: then only the last
    // component needs looking up.
    size_t cut = u.find_last_not_of('/');
    size_t slash = cut == std::string::npos ? std::string::npos : u.rfind('/', cut);
    if (slash != std::string::npos && slash > 0) {
        std::string parent = u.substr(0, slash), last = u.substr(slash + 1, cut - slash);
        while (parent.size() > 1 && parent.back() == '/') parent.pop_back();
        std::string match;
        Lookup found = last == "." || last == ".." ? Lookup::NoFolder : cache().findNoCase(parent, last, match);
        if (found != Lookup::NoFolder) {
            complete = found == Lookup::Found;
            std::string r = appendComponent(parent, complete ? match : last);
            if (cut + 1 < u.size()) r += '/';
            return r;
        }
    }
    std::string cur = u[0] == '/' ? "/" : "";
    bool missing = false;
    size_t i = 0;
    while (i < u.size()) {
        size_t j = u.find('/', i);
        if (j == std::string::npos) j = u.size();
        std::string comp = u.substr(i, j - i);
        i = j + 1;
        if (comp.empty()) continue;
        std::string next = appendComponent(cur, comp);
        if (missing || comp == "." || comp == ".." || existsNoFollow(next)) {
            cur = next;
            continue;
        }
        std::string match;
        if (cache().findNoCase(cur.empty() ? "." : cur, comp, match) == Lookup::Found) {
            cur = appendComponent(cur, match);
        } else {
            cur = next;
            missing = true;
            complete = false;
        }
    }
    if (u.back() == '/' && !cur.empty() && cur.back() != '/') cur += '/';
    return cur;
}

// Index of the last '/' (never a trail byte in CP932), or npos.
size_t lastSeparator(const std::string& p) { return p.rfind('/'); }

// Position of the extension's dot in the last component, or npos. A space after the dot means
// that there is no extension, as the shell has it.
size_t extensionDot(const std::string& p) {
    size_t start = lastSeparator(p);
    start = start == std::string::npos ? 0 : start + 1;
    size_t dot = std::string::npos;
    for (size_t i = start; i < p.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(p[i]);
        if (rz::isLeadByte(c) && i + 1 < p.size()) {
            ++i;
        } else if (c == ' ') {
            dot = std::string::npos;
        } else if (c == '.') {
            dot = i;
        }
    }
    return dot;
}

void copyTruncated(char* dst, const std::string& src, size_t size) {
    if (!dst) return;
    size_t n = src.size() < size - 1 ? src.size() : size - 1;
    // Never cut a double-byte character in half.
    size_t safe = 0;
    for (size_t i = 0; i < n;) {
        size_t w = rz::isLeadByte(static_cast<unsigned char>(src[i])) && i + 1 < src.size() ? 2 : 1;
        if (i + w > n) break;
        i += w;
        safe = i;
    }
    std::memcpy(dst, src.data(), safe);
    dst[safe] = '\0';
}

}  // namespace

namespace rz {

std::string osPath(const std::string& path) {
    std::string u;
    if (!cp932ToUtf8(path, u)) u = eachComponent(path, osName);
    if (u.empty() || existsNoFollow(u)) return u;
    bool absolute = u[0] == '/';
    std::string resolved;
    // Relative results depend on the current folder, so only absolute ones are remembered.
    if (absolute && cache().cachedPath(u, resolved)) return resolved;
    bool complete = false;
    resolved = resolveNoCase(u, complete);
    if (absolute && complete) cache().rememberPath(u, resolved);
    return resolved;
}

std::string programPath(const std::string& os) {
    if (asciiOnly(os)) return os;
    return wellFormedUtf8(os) ? fromUtf8(os) : eachComponent(os, programName);
}

std::string diskSpelling(const std::string& path) {
    if (path.empty()) return path;
    return programPath(osPath(path));
}

bool programPathExact(const std::string& os, std::string& out) {
    if (asciiOnly(os)) {
        out = os;
        return true;
    }
    if (wellFormedUtf8(os)) {
        if (utf8ToCp932(os, out)) return true;
        out = fromUtf8(os);
        return false;
    }
    bool exact = true;
    out = eachComponent(os, [&exact](const std::string& name) {
        std::string converted;
        if (!wellFormedUtf8(name)) return name;
        if (utf8ToCp932(name, converted)) return converted;
        exact = false;
        return fromUtf8(name);
    });
    return exact;
}

void clearPathCache() { cache().clear(); }

bool isLeadByte(unsigned char c) { return leadByte(c); }

std::string join(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    size_t skip = 0;
    while (skip < b.size() && b[skip] == '/') ++skip;
    if (a.back() == '/') return a + b.substr(skip);
    return a + "/" + b.substr(skip);
}

std::string fileName(const std::string& path) {
    size_t s = lastSeparator(path);
    return s == std::string::npos ? path : path.substr(s + 1);
}

std::string fileStem(const std::string& path) {
    std::string name = fileName(path);
    size_t dot = extensionDot(name);
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string extension(const std::string& path) {
    size_t dot = extensionDot(path);
    return dot == std::string::npos ? std::string() : path.substr(dot + 1);
}

std::string extensionWithDot(const std::string& path) {
    size_t dot = extensionDot(path);
    return dot == std::string::npos ? std::string() : path.substr(dot);
}

std::string parentPath(const std::string& path) {
    size_t s = lastSeparator(path);
    if (s == std::string::npos) return std::string();
    if (s == 0) return "/";
    return path.substr(0, s);
}

bool isAbsolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

std::string absolutePath(const std::string& path) {
    if (isAbsolute(path)) return path;
    std::vector<char> buffer(4096);
    while (!::getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE || buffer.size() >= (1u << 20)) return std::string();
        buffer.resize(buffer.size() * 2);
    }
    std::string folder = programPath(buffer.data());
    if (path.empty() || path == ".") return folder;
    return join(folder, path.compare(0, 2, "./") == 0 ? path.substr(2) : path);
}

std::string normaliseSeparators(const std::string& path) {
    std::string r = path;
    for (size_t i = 0; i < r.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(r[i]);
        if (isLeadByte(c) && i + 1 < r.size()) ++i;
        else if (c == '\\') r[i] = '/';
    }
    return r;
}

bool isDotName(const std::string& component) {
    return !component.empty() && component.find_first_not_of(". ") == std::string::npos;
}

bool hasDotComponent(const std::string& path) {
    const std::string parts = normaliseSeparators(path);
    size_t start = 0;
    while (start < parts.size()) {
        size_t end = parts.find('/', start);
        if (end == std::string::npos) end = parts.size();
        if (isDotName(parts.substr(start, end - start))) return true;
        start = end + 1;
    }
    return false;
}

bool staysInside(const std::string& relative) {
    return !isAbsolute(normaliseSeparators(relative)) && !hasDotComponent(relative);
}

bool isPlainFileName(const std::string& name) {
    if (name.empty() || isDotName(name) || name.find('\0') != std::string::npos) return false;
    return normaliseSeparators(name).find('/') == std::string::npos;
}

std::string upperPath(const std::string& path) {
    std::string r = path;
    const size_t n = r.size();
    char* s = &r[0];
    size_t i = 0;
    while (i < n) {
        // Eight bytes at a time where all are ASCII (a trail byte never starts a character, so
        // none of them is one): 0x20 off each lower-case letter, found without a branch.
        uint64_t word;
        if (i + 8 <= n && (std::memcpy(&word, s + i, 8), (word & 0x8080808080808080ull) == 0)) {
            const uint64_t fromA = word + 0x1F1F1F1F1F1F1F1Full;   // the top bit set from 'a' (0x61) up
            const uint64_t pastZ = word + 0x0505050505050505ull;   // and from past 'z' (0x7B) up
            word ^= (fromA & ~pastZ & 0x8080808080808080ull) >> 2;
            std::memcpy(s + i, &word, 8);
            i += 8;
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            if (c >= 'a' && c <= 'z') s[i] = static_cast<char>(c - 'a' + 'A');
        } else if (leadByte(c) && i + 1 < n) {
            ++i;
        }
        ++i;
    }
    return r;
}

int comparePathNoCase(const std::string& a, const std::string& b) {
    int c = upperPath(a).compare(upperPath(b));
    if (c == 0) c = a.compare(b);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

}  // namespace rz

void _splitpath(const char* path, char* drive, char* dir, char* fname, char* ext) {
    std::string p = path ? path : "";
    size_t s = lastSeparator(p);
    std::string folder = s == std::string::npos ? std::string() : p.substr(0, s + 1);
    std::string name = s == std::string::npos ? p : p.substr(s + 1);
    // The run time takes the last dot, spaces or not.
    size_t dot = std::string::npos;
    for (size_t i = 0; i < name.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        if (rz::isLeadByte(c) && i + 1 < name.size()) ++i;
        else if (c == '.') dot = i;
    }
    copyTruncated(drive, "", _MAX_DRIVE);
    copyTruncated(dir, folder, _MAX_DIR);
    copyTruncated(fname, dot == std::string::npos ? name : name.substr(0, dot), _MAX_FNAME);
    copyTruncated(ext, dot == std::string::npos ? std::string() : name.substr(dot), _MAX_EXT);
}

void _makepath(char* path, const char* drive, const char* dir, const char* fname, const char* ext) {
    if (!path) return;
    std::string r;
    if (dir && *dir) {
        r = dir;
        if (r.back() != '/') r += '/';
    }
    if (fname) r += fname;
    if (ext && *ext) {
        if (*ext != '.') r += '.';
        r += ext;
    }
    copyTruncated(path, r, _MAX_PATH);
}

const char* PathFindExtensionA(const char* path) {
    if (!path) return nullptr;
    std::string p = path;
    size_t dot = extensionDot(p);
    return path + (dot == std::string::npos ? p.size() : dot);
}

char* PathFindExtensionA(char* path) {
    return const_cast<char*>(PathFindExtensionA(static_cast<const char*>(path)));
}

const char* PathFindFileNameA(const char* path) {
    if (!path) return nullptr;
    std::string p = path;
    size_t s = lastSeparator(p);
    // A trailing separator belongs to the last component, as the shell has it.
    if (s != std::string::npos && s + 1 == p.size() && s > 0) {
        size_t prev = p.rfind('/', s - 1);
        return path + (prev == std::string::npos ? 0 : prev + 1);
    }
    return path + (s == std::string::npos ? 0 : s + 1);
}

char* PathFindFileNameA(char* path) {
    return const_cast<char*>(PathFindFileNameA(static_cast<const char*>(path)));
}

BOOL PathRenameExtensionA(char* path, const char* ext) {
    if (!path || !ext) return FALSE;
    char* dot = PathFindExtensionA(path);
    size_t keep = static_cast<size_t>(dot - path);
    if (keep + std::strlen(ext) >= MAX_PATH) return FALSE;
    std::strcpy(dot, ext);
    return TRUE;
}

UINT PathGetCharTypeA(unsigned char c) {
    if (c < ' ' || c == '<' || c == '>' || c == '"' || c == '|' || c == '/') return GCT_INVALID;
    if (c == '*' || c == '?') return GCT_WILD;
    if (c == '\\' || c == ':') return GCT_SEPARATOR;
    UINT flags = GCT_LFNCHAR;
    // The short-name set: letters, digits, odd code points but ';', a few marks, all bytes from 126.
    if (c >= 126 || ((c & 1) && c != ';') || std::isalnum(c) || std::strchr("$&(.@^'`", c)) flags |= GCT_SHORTCHAR;
    return flags;
}
