// The look-up indexes of the work area's object list: its entries by path, by alias path, by
// other name (without regard to letter case), by the file name of the path, by the folder of the
// path and by object id. Every look-up answers what a walk
// of the list in order would: the first entry that matches. The work-area manager files each
// entry it takes over and takes out each entry it deletes, and files an entry again when it
// changes one of the keys (setObjectID). An empty text and the id 0 (an entry not yet read)
// are shared by most entries and asked for rarely: they are not filed, and a look-up of one
// walks the list. A new kind of look-up adds its key here: one `Key` (or map) and its value in
// `keyValue`, so that every index stays in step with the list.
#pragma once

#include <garnox/WorkAreaManager.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class WorkAreaIndex {
public:
    typedef WorkAreaManager::WorkAreaObject Entry;
    // Which of the entries under a key may answer (for example: of one medium); null takes all.
    typedef std::function<bool(const Entry&)> Accept;

    // The text keys; OTHER_NAME is kept upper-cased, so it is found without regard to case.
    // FILE_NAME is the last component of the path, as it stands; FOLDER the path without it,
    // upper-cased.
    enum Key { PATH, ALIAS_PATH, OTHER_NAME, FILE_NAME, FOLDER, KEY_COUNT };

    // `list` is the manager's list, in its order; the index only reads it.
    explicit WorkAreaIndex(const std::vector<Entry*>& list);
    ~WorkAreaIndex();

    WorkAreaIndex(const WorkAreaIndex&) = delete;
    WorkAreaIndex& operator=(const WorkAreaIndex&) = delete;

    // Files an entry that has just been appended to the list (it comes after every other one).
    void add(Entry* entry);
    // Takes an entry out of every index; one that was never filed is passed over.
    void remove(const Entry* entry);
    // Files an entry again under the current values of its keys; its place in the list stays.
    void update(Entry* entry);
    void clear();

    // The first entry in list order whose key equals `value` and that `accept` takes; null when
    // there is none. OTHER_NAME compares `value` without regard to letter case.
    Entry* first(Key key, const std::string& value, const Accept& accept = nullptr) const;
    Entry* firstWithID(uint32_t id, const Accept& accept = nullptr) const;
    // Every entry, in list order, whose key equals one of the values and that `accept` takes.
    std::vector<Entry*> all(Key key, const std::vector<std::string>& values, const Accept& accept = nullptr) const;
    // Of two entries found (either may be null), the one that comes first in list order.
    Entry* earlier(Entry* a, Entry* b) const;

    static std::string keyValue(Key key, const Entry& entry);

private:
    // Entries under one key value, in list order (by the order number of their filing). Most
    // key values name one entry: that one is held in place, two or more in a list of their own.
    class Bucket {
    public:
        typedef std::pair<uint64_t, Entry*> Filing;

        const Filing* begin() const { return m_more ? m_more->data() : &m_one; }
        const Filing* end() const { return m_more ? m_more->data() + m_more->size() : &m_one + (m_one.second ? 1 : 0); }
        bool empty() const { return begin() == end(); }
        void insert(uint64_t order, Entry* entry);
        void erase(uint64_t order);

    private:
        Filing m_one{0, nullptr};
        std::unique_ptr<std::vector<Filing>> m_more;
    };
    // How an entry is filed under one key: by the map's own copy of the value, or, for a key
    // whose value the entry holds itself (see hashed), by the hash of the value.
    union KeyFiling {
        const std::string* text;
        size_t hash;
    };
    struct Filed {
        uint64_t order = 0;
        KeyFiling keys[KEY_COUNT] = {};
        uint32_t id = 0;
        uint8_t filedKeys = 0;  // one bit per key under which the entry is filed
    };

    static std::string lookupValue(Key key, const std::string& value);
    // The path, the alias path and the file name name one entry each as a rule, and the entry
    // holds them: they are filed by hash, and a look-up compares the entry's own value, so the
    // index keeps no copy of every path.
    static bool hashed(Key key);
    static bool holds(Key key, const Entry& entry, const std::string& value);
    // The entries filed under the value, those that hold it; null when there are none.
    const Bucket* bucketOf(Key key, const std::string& value) const;
    static Entry* firstIn(const Bucket* bucket, const Accept& accept);
    static void insert(Bucket& bucket, uint64_t order, Entry* entry);
    static void erase(Bucket& bucket, uint64_t order);
    // The first entry of the list that `match` and `accept` take.
    Entry* scan(const std::function<bool(const Entry&)>& match, const Accept& accept) const;
    void fileKey(Key key, std::string value, Entry* entry, Filed& filed);
    void unfileKey(Key key, Filed& filed);
    void fileID(Entry* entry, Filed& filed);
    void unfileID(Filed& filed);

    const std::vector<Entry*>& m_list;
    uint64_t m_next;
    std::unordered_map<const Entry*, Filed> m_filed;
    std::unordered_map<std::string, Bucket> m_byKey[KEY_COUNT];
    std::unordered_map<size_t, Bucket> m_byHash[KEY_COUNT];
    std::unordered_map<uint32_t, Bucket> m_byID;
};
