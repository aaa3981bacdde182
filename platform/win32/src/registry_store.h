// The registry's file store: the tree of keys and values, its text form, and one hive file with
// its cache, its cross-process lock and its atomic replacement.
#pragma once

#include <win32/mbstring.h>
#include <win32/types.h>

#include <string>
#include <sys/types.h>
#include <vector>

namespace rz::reg {

// The comparison form of a name: ASCII letters upper-cased, double-byte characters untouched.
inline std::string foldName(const std::string& name) { return rz::mbUpper(name); }

// Splits a key path at single-byte '\\' (never at the second byte of a double-byte character);
// empty parts are skipped.
std::vector<std::string> splitKeyPath(const std::string& path);

struct Value {
    std::string name;
    DWORD type = 0;
    std::string data;
};

struct Key {
    std::string name;
    std::vector<Key> children;  // ordered by foldName
    std::vector<Value> values;  // ordered by foldName

    Key* child(const std::string& name);
    const Key* child(const std::string& name) const;
    Key& addChild(const std::string& name);  // the existing one when there is one
    bool removeChild(const std::string& name);
    Value* value(const std::string& name);
    const Value* value(const std::string& name) const;
    void setValue(const std::string& name, DWORD type, const std::string& data);
    bool removeValue(const std::string& name);
    const Key* find(const std::vector<std::string>& path) const;
    Key* find(const std::vector<std::string>& path);
};

// The text form of a store file: the keys it holds, each with all of its values, and the keys
// of the defaults that it removes together with everything below them.
struct StoreText {
    struct Entry {
        std::vector<std::string> path;
        std::vector<Value> values;
    };
    std::vector<Entry> keys;
    std::vector<std::vector<std::string>> removed;
};

// With `requireEnd` a text without the end line that the writer adds (one cut short) fails.
bool parseStore(const std::string& text, StoreText& out, std::string& error, bool requireEnd);
std::string formatStore(const StoreText& store);

// The tree seen through a store file laid over defaults (an empty tree for a plain hive), and the
// store file that gives `tree` when laid over `defaults`.
Key overlay(const Key& defaults, const StoreText& store);
StoreText difference(const Key& defaults, const Key& tree);

// Writes `text` to a new file beside `path` (mode `mode` less the umask), syncs it and renames it
// over `path`, so readers see the old file or the new one, never a part.
LONG replaceFileAtomically(const std::string& path, const std::string& text, mode_t mode);

// File identity and state: a change by another process shows in one of these.
struct FileStamp {
    bool exists = false;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    long long mtimeNs = 0;
    long long ctimeNs = 0;
    bool operator==(const FileStamp& o) const;
    bool operator!=(const FileStamp& o) const { return !(*this == o); }
};

// One hive: its store file (OS path) and, for the machine hive, the defaults file. An empty store
// path makes an empty hive that refuses changes. Not thread-safe: the caller serialises calls.
class Hive {
public:
    Hive(std::string file, std::string defaultsFile);
    Hive(const Hive&) = delete;
    Hive& operator=(const Hive&) = delete;

    // The current tree (re-read when a file changed), or null with the error in `error`.
    const Key* current(LONG& error);

    // Runs `change` on the current tree under the cross-process lock and writes the store when it
    // answers ERROR_SUCCESS with `changed` set. Answers the change's error or the write's.
    template <class F>
    LONG update(F change) {
        LockedTree t = lockForUpdate();
        if (t.error != ERROR_SUCCESS) return t.error;
        bool changed = false;
        LONG rc = change(*t.tree, changed);
        if (rc == ERROR_SUCCESS && changed) rc = store(t);
        unlock(t);
        return rc;
    }

private:
    struct LockedTree {
        LONG error = ERROR_SUCCESS;
        int lockFd = -1;
        Key* tree = nullptr;
    };
    LockedTree lockForUpdate();
    LONG store(LockedTree& t);
    void unlock(LockedTree& t);
    LONG refresh(bool underLock);
    LONG loadDefaults();
    LONG setAsideCorrupt(const std::string& why);

    std::string file_;
    std::string defaultsFile_;
    bool loaded_ = false;
    FileStamp fileStamp_;
    FileStamp defaultsStamp_;
    bool defaultsLoaded_ = false;
    Key defaults_;
    Key tree_;
};

}  // namespace rz::reg
