/*
 * Serves the Win32 registry calls from hives kept in text files, one for the user and one for the
 * machine. A call that reads or writes keys takes g_mutex, turns its HKEY into a root, a path and
 * a set of rights, and then goes to the hive of that root. Reads look at the tree that
 * Hive::current returns; writes run a lambda inside Hive::update. A handle holds a path, not a
 * pointer into a tree, so it is looked up again on each use and may find its key gone.
 */
#include <win32/folders.h>
#include <win32/registry.h>

#include "registry_store.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <unistd.h>

// The object behind an HKEY that was opened or created here. `path` starts at the root of the
// hive, so a handle below HKEY_CLASSES_ROOT begins with SOFTWARE and Classes. `access` holds the
// granted bits that later calls test.
struct RzRegKey {
    int root;
    std::vector<std::string> path;
    REGSAM access;
    bool classes = false;  // opened below HKEY_CLASSES_ROOT: never changed through it
};

namespace {

using rz::reg::Hive;
using rz::reg::Key;
using rz::reg::Value;

// kEmpty stands for HKEY_USERS: its hive has no file, reads as one empty key and refuses updates.
enum Root { kUser, kMachine, kEmpty };

// Guards the handles, the hives and the trees inside them. Node pointers taken from a tree hold
// only while this is locked, since the next call may rebuild the tree.
std::mutex g_mutex;
// A handle is looked up here by address before it is dereferenced, so one that was closed or never
// issued yields ERROR_INVALID_HANDLE.
std::set<RzRegKey*> g_handles;
std::map<std::string, std::unique_ptr<Hive>> g_hives;
std::atomic<unsigned long> g_classesOpens{0};

// HKEY_CLASSES_ROOT is a read-only view of the machine's SOFTWARE\Classes.
const std::vector<std::string> kClassesPath{"SOFTWARE", "Classes"};

// The folder of the store files; empty when neither XDG_CONFIG_HOME nor HOME gives one.
std::string storeFolder() { return rz::userConfigFolder(); }

std::string applicationFolder() { return rz::applicationFolder(); }

// The hive of a root, found again on each call so a changed environment takes effect.
Hive& hiveOf(int root) {
    std::string file, defaults;
    std::string folder = storeFolder();
    if (root == kUser && !folder.empty()) {
        file = folder + "/registry-user.txt";
    } else if (root == kMachine && !folder.empty()) {
        file = folder + "/registry-machine.txt";
        std::string app = applicationFolder();
        if (!app.empty()) defaults = app + "/registry-machine-defaults.txt";
    }
    // With the folder /cfg the user hive is found under "/cfg/registry-user.txt\n". When the
    // folder changes, a new hive is made and the earlier one stays in the map.
    auto& slot = g_hives[file + '\n' + defaults];
    if (!slot) slot = std::make_unique<Hive>(file, defaults);
    return *slot;
}

// HKEY_CLASSES_ROOT maps to the machine root with no hint of its path, so code that needs the path
// must go through resolve. `root` is left unset when the answer is false.
bool isPredefined(HKEY key, int& root) {
    if (key == HKEY_CURRENT_USER) {
        root = kUser;
    } else if (key == HKEY_LOCAL_MACHINE) {
        root = kMachine;
    } else if (key == HKEY_CLASSES_ROOT) {
        root = kMachine;
    } else if (key == HKEY_USERS) {
        root = kEmpty;
    } else {
        return false;
    }
    return true;
}

// What a handle stands for: predefined roots have every right.
bool resolve(HKEY key, RzRegKey& out) {
    int root;
    // Tested before isPredefined, which would yield the machine's top key with full rights instead
    // of the read-only Classes path.
    if (key == HKEY_CLASSES_ROOT) {
        out = RzRegKey{kMachine, kClassesPath, KEY_READ, true};
        return true;
    }
    if (isPredefined(key, root)) {
        out = RzRegKey{root, {}, KEY_ALL_ACCESS};
        return true;
    }
    if (!g_handles.count(key)) return false;
    out = *key;
    return true;
}

// A null, empty or all-backslash subkey adds nothing, so the path stays that of the base key.
void append(std::vector<std::string>& path, LPCSTR subKey) {
    if (!subKey) return;
    for (auto& part : rz::reg::splitKeyPath(subKey)) path.push_back(std::move(part));
}

// The caller must hold g_mutex; RegCloseKey frees the object. A classes handle gets at most the
// KEY_READ bits, whatever was asked for, which is why RegSetValueEx and RegDeleteValue refuse it
// with their plain rights test.
HKEY newHandle(int root, std::vector<std::string> path, REGSAM access, bool classes = false) {
    auto* h = new RzRegKey{root, std::move(path), classes ? access & KEY_READ : access, classes};
    g_handles.insert(h);
    return h;
}

// The key a handle stands for in `tree`; ERROR_KEY_DELETED when it has gone since it was opened.
LONG keyOf(const Key& tree, const RzRegKey& k, const Key*& out) {
    out = tree.find(k.path);
    return out ? ERROR_SUCCESS : ERROR_KEY_DELETED;
}

// Runs `fn` on the handle's key for reading, with the right `need`.
template <class F>
LONG withKey(HKEY key, REGSAM need, F fn) {
    // The lock lasts until `fn` returns, as `fn` works on a node inside the hive's tree. `fn` must
    // not call a registry function that locks the same mutex again.
    std::lock_guard<std::mutex> lock(g_mutex);
    RzRegKey k;
    if (!resolve(key, k)) return ERROR_INVALID_HANDLE;
    if ((k.access & need) != need) return ERROR_ACCESS_DENIED;
    LONG rc;
    const Key* tree = hiveOf(k.root).current(rc);
    if (!tree) return rc;
    const Key* node;
    rc = keyOf(*tree, k, node);
    return rc != ERROR_SUCCESS ? rc : fn(*node);
}

// Copies `text` and its zero into a name buffer of `*size` bytes; the size out excludes the zero.
LONG copyName(const std::string& text, LPSTR buf, LPDWORD size) {
    // The size passed in counts the zero: "Tamsk" has 5 bytes and needs 6, so a size of 5 is
    // refused and left as it was.
    if (*size <= text.size()) return ERROR_MORE_DATA;
    std::memcpy(buf, text.data(), text.size());
    buf[text.size()] = '\0';
    *size = static_cast<DWORD>(text.size());
    return ERROR_SUCCESS;
}

// The buffer-size protocol of value data: no buffer asks for the size.
LONG copyData(const std::string& data, LPBYTE buf, LPDWORD size) {
    if (!size) return ERROR_SUCCESS;
    DWORD need = static_cast<DWORD>(data.size());
    if (buf) {
        // For 8 bytes of data and a buffer of 4, the size becomes 8 and nothing is copied, so the
        // caller can retry with a larger buffer.
        if (*size < need) {
            *size = need;
            return ERROR_MORE_DATA;
        }
        if (need) std::memcpy(buf, data.data(), need);
    }
    *size = need;
    return ERROR_SUCCESS;
}

// Key classes and write times are not kept: an empty class, a zero time.
LONG emptyClass(LPSTR keyClass, LPDWORD classSize) {
    if (!keyClass || !classSize) return ERROR_SUCCESS;
    if (*classSize < 1) return ERROR_MORE_DATA;
    keyClass[0] = '\0';
    *classSize = 0;
    return ERROR_SUCCESS;
}

void zeroTime(PFILETIME time) {
    if (time) *time = FILETIME{0, 0};
}

}  // namespace

LONG RegOpenKeyEx(HKEY key, LPCSTR subKey, DWORD, REGSAM access, PHKEY result) {
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    std::lock_guard<std::mutex> lock(g_mutex);
    RzRegKey base;
    if (!resolve(key, base)) return ERROR_INVALID_HANDLE;
    bool classes = base.classes;
    if (key == HKEY_CLASSES_ROOT) ++g_classesOpens;
    LONG rc;
    const Key* tree = hiveOf(base.root).current(rc);
    if (!tree) return rc;
    // The Classes key need not exist. Skipping the check lets that case end in
    // ERROR_FILE_NOT_FOUND rather than ERROR_KEY_DELETED.
    if (key != HKEY_CLASSES_ROOT) {
        const Key* node;
        rc = keyOf(*tree, base, node);
        if (rc != ERROR_SUCCESS) return rc;
    }
    std::vector<std::string> path = base.path;
    append(path, subKey);
    // HKEY_USERS has nothing to open. Its top key is refused too, although `find` with an empty
    // path would succeed.
    if (base.root == kEmpty || !tree->find(path)) return ERROR_FILE_NOT_FOUND;
    *result = newHandle(base.root, std::move(path), access & KEY_ALL_ACCESS, classes);
    return ERROR_SUCCESS;
}

// Searches the current tree first and starts an update only when part of the path is missing, so
// an existing key is opened without one. Missing keys along the way are created too.
LONG RegCreateKeyEx(HKEY key, LPCSTR subKey, DWORD, LPSTR, DWORD, REGSAM access, LPSECURITY_ATTRIBUTES,
                    PHKEY result, LPDWORD disposition) {
    if (!result || !subKey) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    std::lock_guard<std::mutex> lock(g_mutex);
    RzRegKey base;
    if (!resolve(key, base)) return ERROR_INVALID_HANDLE;
    if (base.classes) return ERROR_ACCESS_DENIED;
    std::vector<std::string> path = base.path;
    append(path, subKey);
    Hive& hive = hiveOf(base.root);
    bool created = false;
    LONG rc;
    const Key* tree = hive.current(rc);
    if (!tree) return rc;
    if (base.root == kEmpty) return ERROR_ACCESS_DENIED;
    if (!tree->find(path)) {
        rc = hive.update([&](Key& t, bool& changed) {
            // The update may see a newer tree than the one searched above: another process can
            // have deleted the base key or created the missing ones since.
            Key* node = t.find(base.path);
            if (!node) return ERROR_KEY_DELETED;
            // Starts behind the base key. For a handle on SOFTWARE and the subkey "Orvane\Tamsk"
            // the path has 3 parts and the loop runs for 1 and 2.
            for (size_t i = base.path.size(); i < path.size(); ++i) {
                Key* next = node->child(path[i]);
                if (!next) {
                    // The right is asked for only when a key is really missing. The first missing
                    // key already fails the test, so a refusal leaves no half-built path.
                    if (!(base.access & KEY_CREATE_SUB_KEY)) return ERROR_ACCESS_DENIED;
                    next = &node->addChild(path[i]);
                    created = true;
                }
                node = next;
            }
            changed = created;
            return ERROR_SUCCESS;
        });
        if (rc != ERROR_SUCCESS) return rc;
    } else if (!tree->find(base.path)) {
        return ERROR_KEY_DELETED;
    }
    if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    *result = newHandle(base.root, std::move(path), access & KEY_ALL_ACCESS);
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key) {
    int root;
    if (isPredefined(key, root)) return ERROR_SUCCESS;
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_handles.erase(key)) return ERROR_INVALID_HANDLE;
    delete key;
    return ERROR_SUCCESS;
}

// Reaches only this machine: a null or empty name gives back the predefined key itself, with no
// handle allocated, and any other name fails. Handles from RegOpenKeyEx are refused.
LONG RegConnectRegistry(LPCSTR machineName, HKEY key, PHKEY result) {
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    int root;
    if (!isPredefined(key, root)) return ERROR_INVALID_HANDLE;
    if (machineName && *machineName) return ERROR_BAD_NETPATH;
    *result = key;
    return ERROR_SUCCESS;
}

LONG RegQueryValueEx(HKEY key, LPCSTR valueName, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD dataSize) {
    if (data && !dataSize) return ERROR_INVALID_PARAMETER;
    return withKey(key, KEY_QUERY_VALUE, [&](const Key& node) -> LONG {
        const Value* v = node.value(valueName ? valueName : "");
        if (!v) return ERROR_FILE_NOT_FOUND;
        if (type) *type = v->type;
        return copyData(v->data, data, dataSize);
    });
}

LONG RegSetValueEx(HKEY key, LPCSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD dataSize) {
    if (!data && dataSize) return ERROR_INVALID_PARAMETER;
    std::lock_guard<std::mutex> lock(g_mutex);
    RzRegKey k;
    if (!resolve(key, k)) return ERROR_INVALID_HANDLE;
    if (!(k.access & KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
    std::string name = valueName ? valueName : "";
    std::string bytes = dataSize ? std::string(reinterpret_cast<const char*>(data), dataSize) : std::string();
    return hiveOf(k.root).update([&](Key& tree, bool& changed) {
        Key* node = tree.find(k.path);
        if (!node) return ERROR_KEY_DELETED;
        const Value* old = node->value(name);
        // Writing what is already there leaves `changed` false. `old` points into the node, so it
        // is compared before setValue touches the values.
        changed = !old || old->type != type || old->data != bytes;
        if (changed) node->setValue(name, type, bytes);
        return ERROR_SUCCESS;
    });
}

LONG RegDeleteValue(HKEY key, LPCSTR valueName) {
    std::lock_guard<std::mutex> lock(g_mutex);
    RzRegKey k;
    if (!resolve(key, k)) return ERROR_INVALID_HANDLE;
    if (!(k.access & KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
    std::string name = valueName ? valueName : "";
    return hiveOf(k.root).update([&](Key& tree, bool& changed) {
        Key* node = tree.find(k.path);
        if (!node) return ERROR_KEY_DELETED;
        if (!node->removeValue(name)) return ERROR_FILE_NOT_FOUND;
        changed = true;
        return ERROR_SUCCESS;
    });
}

LONG RegDeleteKey(HKEY key, LPCSTR subKey) {
    if (!subKey) return ERROR_INVALID_PARAMETER;
    std::lock_guard<std::mutex> lock(g_mutex);
    RzRegKey k;
    if (!resolve(key, k)) return ERROR_INVALID_HANDLE;
    if (k.classes) return ERROR_ACCESS_DENIED;
    std::vector<std::string> path = k.path;
    append(path, subKey);
    if (path.empty()) return ERROR_ACCESS_DENIED;  // a root is never deleted
    if (k.root == kEmpty) return ERROR_FILE_NOT_FOUND;
    return hiveOf(k.root).update([&](Key& tree, bool& changed) {
        if (!tree.find(k.path)) return ERROR_KEY_DELETED;
        // The key is removed through its parent: {"A", "B"} looks up {"A"} and removes "B". An
        // empty subkey on an opened handle therefore deletes the handle's own key.
        Key* parent = tree.find(std::vector<std::string>(path.begin(), path.end() - 1));
        Key* target = parent ? parent->child(path.back()) : nullptr;
        if (!target) return ERROR_FILE_NOT_FOUND;
        if (!target->children.empty()) return ERROR_ACCESS_DENIED;
        parent->removeChild(path.back());
        changed = true;
        return ERROR_SUCCESS;
    });
}

// Subkeys come in the order of their folded names, so creating or deleting one between calls
// shifts the indexes behind it. The size must be set to the full buffer again before each call,
// since success overwrites it with the name's length.
LONG RegEnumKeyEx(HKEY key, DWORD index, LPSTR name, LPDWORD nameSize, LPDWORD, LPSTR keyClass,
                  LPDWORD classSize, PFILETIME lastWriteTime) {
    if (!name || !nameSize) return ERROR_INVALID_PARAMETER;
    return withKey(key, KEY_ENUMERATE_SUB_KEYS, [&](const Key& node) -> LONG {
        if (index >= node.children.size()) return ERROR_NO_MORE_ITEMS;
        LONG rc = copyName(node.children[index].name, name, nameSize);
        if (rc != ERROR_SUCCESS) return rc;
        zeroTime(lastWriteTime);
        return emptyClass(keyClass, classSize);
    });
}

LONG RegEnumValue(HKEY key, DWORD index, LPSTR name, LPDWORD nameSize, LPDWORD, LPDWORD type, LPBYTE data,
                  LPDWORD dataSize) {
    if (!name || !nameSize || (data && !dataSize)) return ERROR_INVALID_PARAMETER;
    return withKey(key, KEY_QUERY_VALUE, [&](const Key& node) -> LONG {
        if (index >= node.values.size()) return ERROR_NO_MORE_ITEMS;
        const Value& v = node.values[index];
        // The name is done before the data: if the data buffer is too small, the name size already
        // holds the name's length and must be set again before a retry.
        LONG rc = copyName(v.name, name, nameSize);
        if (rc != ERROR_SUCCESS) return rc;
        if (type) *type = v.type;
        return copyData(v.data, data, dataSize);
    });
}

LONG RegQueryInfoKey(HKEY key, LPSTR keyClass, LPDWORD classSize, LPDWORD, LPDWORD subKeys, LPDWORD maxSubKeyLen,
                     LPDWORD maxClassLen, LPDWORD values, LPDWORD maxValueNameLen, LPDWORD maxValueLen,
                     LPDWORD securityDescriptorSize, PFILETIME lastWriteTime) {
    return withKey(key, KEY_QUERY_VALUE, [&](const Key& node) -> LONG {
        LONG rc = emptyClass(keyClass, classSize);
        if (rc != ERROR_SUCCESS) return rc;
        // Name lengths leave out the zero, so a caller adds 1 for its buffer; data lengths are the
        // stored bytes, with any zeros in them.
        DWORD longestKey = 0, longestName = 0, longestData = 0;
        for (const auto& c : node.children) longestKey = std::max(longestKey, static_cast<DWORD>(c.name.size()));
        for (const auto& v : node.values) {
            longestName = std::max(longestName, static_cast<DWORD>(v.name.size()));
            longestData = std::max(longestData, static_cast<DWORD>(v.data.size()));
        }
        if (subKeys) *subKeys = static_cast<DWORD>(node.children.size());
        if (maxSubKeyLen) *maxSubKeyLen = longestKey;
        if (maxClassLen) *maxClassLen = 0;
        if (values) *values = static_cast<DWORD>(node.values.size());
        if (maxValueNameLen) *maxValueNameLen = longestName;
        if (maxValueLen) *maxValueLen = longestData;
        if (securityDescriptorSize) *securityDescriptorSize = 0;
        zeroTime(lastWriteTime);
        return ERROR_SUCCESS;
    });
}

namespace rz::reg {
unsigned long classesRootOpens() { return g_classesOpens.load(); }
}  // namespace rz::reg

// Writes nothing; it only tells whether the handle is valid.
LONG RegFlushKey(HKEY key) {
    std::lock_guard<std::mutex> lock(g_mutex);
    RzRegKey k;
    return resolve(key, k) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}
