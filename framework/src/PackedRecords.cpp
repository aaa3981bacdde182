#include "PackedRecords.h"

#include <garnox/Properties.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace garnox {

namespace {

// Records go into blocks of this size; a larger record gets a block of its own.
const size_t kBlockSize = 64 * 1024;
// The most bytes a size takes.
const size_t kSizeBytes = 10;

// A record is its entries and a 0 after the last. An entry is its key's code, 1 to kMaxKeys for
// a key kept once, kInlineKey followed by the size and bytes of a key kept in the record; then
// the size of the value and the value. Sizes are in 7-bit groups.
const unsigned char kEnd = 0;
const size_t kMaxKeys = 254;
const unsigned char kInlineKey = 255;

size_t readSize(const char*& at) {
    size_t size = 0;
    for (unsigned shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(*at++);
        size |= static_cast<size_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) return size;
    }
}

// The order of two keys as the record keeps them; most differ in their first byte.
int keyOrder(const std::string& a, const std::string& b) {
    if (!a.empty() && !b.empty() && a[0] != b[0]) {
        return static_cast<unsigned char>(a[0]) < static_cast<unsigned char>(b[0]) ? -1 : 1;
    }
    return a.compare(b);
}

char* writeSize(char* at, size_t size) {
    while (size >= 0x80) {
        *at++ = static_cast<char>((size & 0x7F) | 0x80);
        size >>= 7;
    }
    *at++ = static_cast<char>(size);
    return at;
}

}  // namespace

// One record unpacked from `at`, which is left after it. The keys come in the record's own
// order, so each is set at the end.
void PackedRecords::unpackOne(const char*& at, Properties& into) const {
    for (unsigned char code; (code = static_cast<unsigned char>(*at++)) != kEnd;) {
        std::string inlineKey;
        if (code == kInlineKey) {
            const size_t keySize = readSize(at);
            inlineKey.assign(at, keySize);
            at += keySize;
        }
        const size_t valueSize = readSize(at);
        into.setProperty(code == kInlineKey ? inlineKey : m_keys[code - 1u], MasterItem(std::string(at, valueSize)));
        at += valueSize;
    }
}

PackedRecords::PackedRecords() = default;

PackedRecords::~PackedRecords() = default;

char* PackedRecords::grow(char* at, size_t size) {
    Block& block = m_blocks.back();
    // The record so far moves to a new block; a block that holds nothing else is replaced.
    const size_t written = static_cast<size_t>(at - (block.bytes.get() + block.used));
    const size_t capacity = std::max(kBlockSize, 2 * (written + size));
    std::unique_ptr<char[]> bytes(new char[capacity]);
    std::memcpy(bytes.get(), block.bytes.get() + block.used, written);
    if (block.used == 0) {
        block.bytes = std::move(bytes);
        block.capacity = capacity;
    } else {
        m_blocks.push_back(Block{std::move(bytes), 0, capacity});
    }
    return m_blocks.back().bytes.get() + written;
}

unsigned char PackedRecords::keyCode(size_t position, const std::string& key) {
    size_t index = 0;
    while (index < m_keys.size() && m_keys[index] != key) ++index;
    if (index == m_keys.size()) {
        if (m_keys.size() == kMaxKeys) return kInlineKey;
        m_keys.push_back(key);
    }
    if (position >= m_lastAt.size()) m_lastAt.resize(position + 1);
    m_lastAt[position] = static_cast<unsigned char>(index);
    return static_cast<unsigned char>(index + 1);
}

char* PackedRecords::put(char* at, size_t position, const std::string& key, const std::string& value) {
    const unsigned char code = position < m_lastAt.size() && m_keys[m_lastAt[position]] == key
                                   ? static_cast<unsigned char>(m_lastAt[position] + 1)
                                   : keyCode(position, key);
    at = room(at, 1 + (code == kInlineKey ? kSizeBytes + key.size() : 0) + kSizeBytes + value.size());
    *at++ = static_cast<char>(code);
    if (code == kInlineKey) {
        at = writeSize(at, key.size());
        std::memcpy(at, key.data(), key.size());
        at += key.size();
    }
    at = writeSize(at, value.size());
    std::memcpy(at, value.data(), value.size());
    return at + value.size();
}

void PackedRecords::append(Properties& record, const Entry* extras, size_t extraCount, const std::string* zeroDropped) {
    if (m_blocks.empty()) {
        m_blocks.push_back(Block{std::unique_ptr<char[]>(new char[kBlockSize]), 0, kBlockSize});
    }
    char* at = m_blocks.back().bytes.get() + m_blocks.back().used;
    size_t position = 0;
    const Entry* extra = extras;
    const Entry* const extrasEnd = extras + extraCount;
    for (auto it = record.begin(); it != record.end(); ++it) {
        const std::string& key = it->first;
        int order = 1;
        for (; extra != extrasEnd && (order = keyOrder(*extra->key, key)) < 0; ++extra) {
            at = put(at, position++, *extra->key, *extra->value);
        }
        if (extra != extrasEnd && order == 0) {
            at = put(at, position++, *extra->key, *extra->value);  // in place of the record's own value
            ++extra;
            continue;
        }
        const std::string& value = it->second.text();
        if (zeroDropped != nullptr && key == *zeroDropped && std::atoi(value.c_str()) == 0) continue;
        at = put(at, position++, key, value);
    }
    for (; extra != extrasEnd; ++extra) at = put(at, position++, *extra->key, *extra->value);
    at = room(at, 1);
    *at++ = static_cast<char>(kEnd);
    Block& block = m_blocks.back();
    block.used = static_cast<size_t>(at - block.bytes.get());
    ++m_count;
}

template <class Sink>
void PackedRecords::forEach(Sink sink) const {
    for (const Block& block : m_blocks) {
        const char* at = block.bytes.get();
        const char* const end = at + block.used;
        while (at < end) sink(at);
    }
}

void PackedRecords::unpackTo(std::vector<Properties*>& into) const {
    into.reserve(into.size() + m_count);
    forEach([&](const char*& at) {
        auto record = std::make_unique<Properties>();
        unpackOne(at, *record);
        into.push_back(record.get());
        record.release();
    });
}

void PackedRecords::unpackTo(std::vector<Properties>& into) const {
    into.reserve(into.size() + m_count);
    forEach([&](const char*& at) {
        into.emplace_back();
        unpackOne(at, into.back());
    });
}

size_t PackedRecords::unpackFrom(Position& at, size_t count, std::vector<Properties>& into) const {
    size_t unpacked = 0;
    while (unpacked < count && at.block < m_blocks.size()) {
        const Block& block = m_blocks[at.block];
        if (at.offset >= block.used) {
            ++at.block;
            at.offset = 0;
            continue;
        }
        const char* record = block.bytes.get() + at.offset;
        into.emplace_back();
        unpackOne(record, into.back());
        at.offset = static_cast<size_t>(record - block.bytes.get());
        ++unpacked;
    }
    return unpacked;
}

void PackedRecords::clear() {
    m_blocks.clear();
    m_blocks.shrink_to_fit();
    m_count = 0;
    m_keys.clear();
    m_lastAt.clear();
}

}  // namespace garnox
