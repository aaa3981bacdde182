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

// A record is its entries, each the size of its key plus one, the key, the size of its value and
// the value, and a 0 after the last; every size in 7-bit groups.
size_t readSize(const char*& at) {
    size_t size = 0;
    for (unsigned shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(*at++);
        size |= static_cast<size_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) return size;
    }
}

char* writeSize(char* at, size_t size) {
    while (size >= 0x80) {
        *at++ = static_cast<char>((size & 0x7F) | 0x80);
        size >>= 7;
    }
    *at++ = static_cast<char>(size);
    return at;
}

// One record unpacked from `at`, which is left after it. The keys come in the record's own
// order, so each is set at the end.
void unpackOne(const char*& at, Properties& into) {
    for (size_t keySize; (keySize = readSize(at)) != 0;) {
        const std::string key(at, keySize - 1);
        at += keySize - 1;
        const size_t valueSize = readSize(at);
        into.setProperty(key, MasterItem(std::string(at, valueSize)));
        at += valueSize;
    }
}

}  // namespace

PackedRecords::PackedRecords() = default;

PackedRecords::~PackedRecords() = default;

char* PackedRecords::room(char* at, size_t size) {
    Block& block = m_blocks.back();
    if (static_cast<size_t>(block.bytes.get() + block.capacity - at) >= size) return at;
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

char* PackedRecords::put(char* at, const std::string& key, const std::string& value) {
    at = room(at, 2 * kSizeBytes + key.size() + value.size());
    at = writeSize(at, key.size() + 1);
    std::memcpy(at, key.data(), key.size());
    at = writeSize(at + key.size(), value.size());
    std::memcpy(at, value.data(), value.size());
    return at + value.size();
}

void PackedRecords::append(Properties& record, const Entry* extras, size_t extraCount, const std::string* zeroDropped) {
    if (m_blocks.empty()) {
        m_blocks.push_back(Block{std::unique_ptr<char[]>(new char[kBlockSize]), 0, kBlockSize});
    }
    char* at = m_blocks.back().bytes.get() + m_blocks.back().used;
    const Entry* extra = extras;
    const Entry* const extrasEnd = extras + extraCount;
    for (auto it = record.begin(); it != record.end(); ++it) {
        const std::string& key = it->first;
        int order = 1;
        for (; extra != extrasEnd && (order = extra->key->compare(key)) < 0; ++extra) {
            at = put(at, *extra->key, *extra->value);
        }
        if (extra != extrasEnd && order == 0) {
            at = put(at, *extra->key, *extra->value);  // in place of the record's own value
            ++extra;
            continue;
        }
        const std::string value = it->second.toString();
        if (zeroDropped != nullptr && key == *zeroDropped && std::atoi(value.c_str()) == 0) continue;
        at = put(at, key, value);
    }
    for (; extra != extrasEnd; ++extra) at = put(at, *extra->key, *extra->value);
    at = room(at, 1);
    *at++ = 0;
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

void PackedRecords::clear() {
    m_blocks.clear();
    m_blocks.shrink_to_fit();
    m_count = 0;
}

}  // namespace garnox
