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

namespace {
bool filedBefore(const std::pair<uint64_t, WorkAreaIndex::Entry*>& filed, uint64_t order) { return filed.first < order; }
}  // namespace

void WorkAreaIndex::Bucket::insert(uint64_t order, Entry* entry) {
    if (!m_more && !m_one.second) {
        m_one = Filing(order, entry);
        return;
    }
    if (!m_more) {
        m_more.reset(new std::vector<Filing>{m_one});
        m_one = Filing(0, nullptr);
    }
    m_more->emplace(std::lower_bound(m_more->begin(), m_more->end(), order, filedBefore), order, entry);
}

void WorkAreaIndex::Bucket::erase(uint64_t order) {
    if (!m_more) {
        if (m_one.second && m_one.first == order) m_one = Filing(0, nullptr);
        return;
    }
    auto at = std::lower_bound(m_more->begin(), m_more->end(), order, filedBefore);
    if (at != m_more->end() && at->first == order) m_more->erase(at);
    if (m_more->empty()) m_more.reset();
}

void WorkAreaIndex::insert(Bucket& bucket, uint64_t order, Entry* entry) {
    bucket.insert(order, entry);
}

void WorkAreaIndex::erase(Bucket& bucket, uint64_t order) {
    bucket.erase(order);
}

bool WorkAreaIndex::hashed(Key key) {
    return key == PATH || key == ALIAS_PATH || key == FILE_NAME;
}

bool WorkAreaIndex::holds(Key key, const Entry& entry, const std::string& value) {
    switch (key) {
        case PATH:
            return entry.path == value;
        case ALIAS_PATH:
            return entry.aliasPath == value;
        default:
            return keyValue(key, entry) == value;
    }
}

void WorkAreaIndex::fileKey(Key key, std::string value, Entry* entry, Filed& filed) {
    if (value.empty()) {
        return;
    }
    if (hashed(key)) {
        const size_t hash = std::hash<std::string>()(value);
        insert(m_byHash[key][hash], filed.order, entry);
        filed.keys[key].hash = hash;
    } else {
        auto bucket = m_byKey[key].emplace(std::move(value), Bucket()).first;
        insert(bucket->second, filed.order, entry);
        filed.keys[key].text = &bucket->first;
    }
    filed.filedKeys |= static_cast<uint8_t>(1u << key);
}

void WorkAreaIndex::unfileKey(Key key, Filed& filed) {
    const uint8_t bit = static_cast<uint8_t>(1u << key);
    if ((filed.filedKeys & bit) == 0) {
        return;
    }
    filed.filedKeys &= static_cast<uint8_t>(~bit);
    if (hashed(key)) {
        auto bucket = m_byHash[key].find(filed.keys[key].hash);
        if (bucket != m_byHash[key].end()) {
            erase(bucket->second, filed.order);
            if (bucket->second.empty()) {
                m_byHash[key].erase(bucket);
            }
        }
        return;
    }
    auto bucket = m_byKey[key].find(*filed.keys[key].text);
    filed.keys[key].text = nullptr;
    if (bucket != m_byKey[key].end()) {
        erase(bucket->second, filed.order);
        if (bucket->second.empty()) {
            m_byKey[key].erase(bucket);
        }
    }
}

const WorkAreaIndex::Bucket* WorkAreaIndex::bucketOf(Key key, const std::string& value) const {
    if (hashed(key)) {
        auto bucket = m_byHash[key].find(std::hash<std::string>()(value));
        return bucket == m_byHash[key].end() ? nullptr : &bucket->second;
    }
    auto bucket = m_byKey[key].find(value);
    return bucket == m_byKey[key].end() ? nullptr : &bucket->second;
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
        if ((filed.filedKeys & (1u << key)) == 0) {
            if (value.empty()) continue;
        } else if (hashed(static_cast<Key>(key))) {
            // the same hash, the same bucket: a look-up compares the value itself
            if (!value.empty() && std::hash<std::string>()(value) == filed.keys[key].hash) continue;
        } else if (*filed.keys[key].text == value) {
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
    for (auto& index : m_byHash) {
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
    const Bucket* bucket = bucketOf(key, wanted);
    if (bucket == nullptr || !hashed(key)) return firstIn(bucket, accept);
    for (const auto& filed : *bucket) {
        if (holds(key, *filed.second, wanted) && (!accept || accept(*filed.second))) return filed.second;
    }
    return nullptr;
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
        const Bucket* bucket = bucketOf(key, wanted);
        if (bucket == nullptr) continue;
        for (const auto& filed : *bucket) {
            if (hashed(key) && !holds(key, *filed.second, wanted)) continue;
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
