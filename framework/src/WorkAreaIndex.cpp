#include <garnox/WorkAreaIndex.h>

#include <brume/FileInfoGetter.h>

#include <win32/path.h>

#include <algorithm>

WorkAreaIndex::WorkAreaIndex(const std::vector<Entry*>& list) : m_list(list), m_next(0) {}

WorkAreaIndex::~WorkAreaIndex() = default;

std::string WorkAreaIndex::keyValue(Key key, const Entry& entry) {
    switch (key) {
        case PATH:
            return entry.path;
        case ALIAS_PATH:
            return entry.aliasPath;
        case OTHER_NAME:
            return lookupValue(OTHER_NAME, entry.otherName);
        case FILE_NAME:
            return FileInfoGetter::getFileName(entry.path);
        case FOLDER:
            return rz::upperPath(rz::parentPath(entry.path));
        default:
            return std::string();
    }
}

// Upper-casing folds exactly what the multibyte case-insensitive comparison ignores (ASCII
// letters, never a second byte), so equal keys are the names that compare equal.
std::string WorkAreaIndex::lookupValue(Key key, const std::string& value) {
    return key == OTHER_NAME || key == FOLDER ? rz::upperPath(value) : value;
}

void WorkAreaIndex::insert(Bucket& bucket, uint64_t order, Entry* entry) {
    auto at = std::lower_bound(bucket.begin(), bucket.end(), order,
                               [](const std::pair<uint64_t, Entry*>& filed, uint64_t value) { return filed.first < value; });
    bucket.emplace(at, order, entry);
}

void WorkAreaIndex::erase(Bucket& bucket, uint64_t order) {
    auto at = std::lower_bound(bucket.begin(), bucket.end(), order,
                               [](const std::pair<uint64_t, Entry*>& filed, uint64_t value) { return filed.first < value; });
    if (at != bucket.end() && at->first == order) {
        bucket.erase(at);
    }
}

void WorkAreaIndex::fileKey(Key key, std::string value, Entry* entry, Filed& filed) {
    if (value.empty()) {
        return;
    }
    auto bucket = m_byKey[key].emplace(std::move(value), Bucket()).first;
    insert(bucket->second, filed.order, entry);
    filed.keys[key] = &bucket->first;
}

void WorkAreaIndex::unfileKey(Key key, Filed& filed) {
    if (filed.keys[key] == nullptr) {
        return;
    }
    auto bucket = m_byKey[key].find(*filed.keys[key]);
    filed.keys[key] = nullptr;
    if (bucket != m_byKey[key].end()) {
        erase(bucket->second, filed.order);
        if (bucket->second.empty()) {
            m_byKey[key].erase(bucket);
        }
    }
}

void WorkAreaIndex::fileID(Entry* entry, Filed& filed) {
    filed.id = entry->objectID;
    if (filed.id != 0) {
        insert(m_byID[filed.id], filed.order, entry);
    }
}

void WorkAreaIndex::unfileID(Filed& filed) {
    auto bucket = m_byID.find(filed.id);
    if (bucket != m_byID.end()) {
        erase(bucket->second, filed.order);
        if (bucket->second.empty()) {
            m_byID.erase(bucket);
        }
    }
    filed.id = 0;
}

void WorkAreaIndex::add(Entry* entry) {
    Filed& filed = m_filed[entry];
    if (filed.order != 0) {
        // filed already: it keeps its place
        update(entry);
        return;
    }
    filed.order = ++m_next;
    for (int key = 0; key < KEY_COUNT; ++key) {
        fileKey(static_cast<Key>(key), keyValue(static_cast<Key>(key), *entry), entry, filed);
    }
    fileID(entry, filed);
}

void WorkAreaIndex::remove(const Entry* entry) {
    auto found = m_filed.find(entry);
    if (found == m_filed.end()) {
        return;
    }
    for (int key = 0; key < KEY_COUNT; ++key) {
        unfileKey(static_cast<Key>(key), found->second);
    }
    unfileID(found->second);
    m_filed.erase(found);
}

void WorkAreaIndex::update(Entry* entry) {
    auto found = m_filed.find(entry);
    if (found == m_filed.end()) {
        return;
    }
    Filed& filed = found->second;
    // only the keys that changed move
    for (int key = 0; key < KEY_COUNT; ++key) {
        std::string value = keyValue(static_cast<Key>(key), *entry);
        if (filed.keys[key] == nullptr ? value.empty() : *filed.keys[key] == value) {
            continue;
        }
        unfileKey(static_cast<Key>(key), filed);
        fileKey(static_cast<Key>(key), std::move(value), entry, filed);
    }
    if (filed.id != entry->objectID) {
        unfileID(filed);
        fileID(entry, filed);
    }
}

void WorkAreaIndex::clear() {
    m_filed.clear();
    for (auto& index : m_byKey) {
        index.clear();
    }
    m_byID.clear();
}

WorkAreaIndex::Entry* WorkAreaIndex::firstIn(const Bucket* bucket, const Accept& accept) {
    if (bucket == nullptr) {
        return nullptr;
    }
    for (const auto& filed : *bucket) {
        if (!accept || accept(*filed.second)) {
            return filed.second;
        }
    }
    return nullptr;
}

WorkAreaIndex::Entry* WorkAreaIndex::scan(const std::function<bool(const Entry&)>& match,
                                          const Accept& accept) const {
    for (Entry* entry : m_list) {
        if (match(*entry) && (!accept || accept(*entry))) {
            return entry;
        }
    }
    return nullptr;
}

WorkAreaIndex::Entry* WorkAreaIndex::first(Key key, const std::string& value, const Accept& accept) const {
    if (key < 0 || key >= KEY_COUNT) {
        return nullptr;
    }
    const std::string wanted = lookupValue(key, value);
    if (wanted.empty()) {
        return scan([key](const Entry& entry) { return keyValue(key, entry).empty(); }, accept);
    }
    auto bucket = m_byKey[key].find(wanted);
    return firstIn(bucket == m_byKey[key].end() ? nullptr : &bucket->second, accept);
}

WorkAreaIndex::Entry* WorkAreaIndex::firstWithID(uint32_t id, const Accept& accept) const {
    if (id == 0) {
        return scan([](const Entry& entry) { return entry.objectID == 0; }, accept);
    }
    auto bucket = m_byID.find(id);
    return firstIn(bucket == m_byID.end() ? nullptr : &bucket->second, accept);
}

std::vector<WorkAreaIndex::Entry*> WorkAreaIndex::all(Key key, const std::vector<std::string>& values,
                                                      const Accept& accept) const {
    std::vector<std::pair<uint64_t, Entry*>> found;
    if (key < 0 || key >= KEY_COUNT) return {};
    for (const std::string& value : values) {
        const std::string wanted = lookupValue(key, value);
        if (wanted.empty()) {
            for (Entry* entry : m_list) {
                const auto filed = m_filed.find(entry);
                if (filed == m_filed.end() || !keyValue(key, *entry).empty() || (accept && !accept(*entry))) continue;
                found.emplace_back(filed->second.order, entry);
            }
            continue;
        }
        auto bucket = m_byKey[key].find(wanted);
        if (bucket == m_byKey[key].end()) continue;
        for (const auto& filed : bucket->second) {
            if (!accept || accept(*filed.second)) found.push_back(filed);
        }
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<Entry*> entries;
    entries.reserve(found.size());
    for (const auto& filed : found) entries.push_back(filed.second);
    return entries;
}

WorkAreaIndex::Entry* WorkAreaIndex::earlier(Entry* a, Entry* b) const {
    if (a == nullptr || b == nullptr) {
        return a != nullptr ? a : b;
    }
    auto filedA = m_filed.find(a);
    auto filedB = m_filed.find(b);
    if (filedA == m_filed.end() || filedB == m_filed.end()) {
        return a;
    }
    return filedB->second.order < filedA->second.order ? b : a;
}
