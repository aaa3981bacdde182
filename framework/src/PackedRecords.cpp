#include "PackedRecords.h"

#include <garnox/Properties.h>

#include <algorithm>
#include <cstring>

namespace garnox {

namespace {

// Records go into blocks of this size; a larger record gets a block of its own.
const size_t kBlockSize = 64 * 1024;

// A record is its number of entries, then each key and value, every size in 7-bit groups.
size_t readSize(const char*& at) {
    size_t size = 0;
    for (unsigned shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(*at++);
        size |= static_cast<size_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) return size;
    }
}

std::string readText(const char*& at) {
    const size_t size = readSize(at);
    std::string text(at, size);
    at += size;
    return text;
}

// One record unpacked from `at`, which is left after it. The keys come in the record's own
// order, so each is set at the end.
void unpackOne(const char*& at, Properties& into) {
    for (size_t count = readSize(at); count > 0; --count) {
        const std::string key = readText(at);
        into.setProperty(key, MasterItem(readText(at)));
    }
}

}  // namespace

PackedRecords::PackedRecords() = default;

PackedRecords::~PackedRecords() = default;

void PackedRecords::putSize(std::string& to, size_t size) {
    while (size >= 0x80) {
        to += static_cast<char>((size & 0x7F) | 0x80);
        size >>= 7;
    }
    to += static_cast<char>(size);
}

void PackedRecords::putText(const std::string& text) {
    putSize(m_scratch, text.size());
    m_scratch += text;
}

void PackedRecords::append(Properties& record, const Entry* extras, size_t extraCount, const std::string* removed) {
    m_scratch.clear();
    size_t count = 0;
    const Entry* extra = extras;
    const Entry* const extrasEnd = extras + extraCount;
    const auto putExtra = [&] {
        putText(*extra->key);
        putText(*extra->value);
        ++extra;
        ++count;
    };
    for (auto it = record.begin(); it != record.end(); ++it) {
        const std::string& key = it->first;
        while (extra != extrasEnd && *extra->key < key) putExtra();
        if (extra != extrasEnd && *extra->key == key) {
            putExtra();  // in place of the record's own value
            continue;
        }
        if (removed != nullptr && key == *removed) continue;
        putText(key);
        putText(it->second.toString());
        ++count;
    }
    while (extra != extrasEnd) putExtra();

    std::string head;
    putSize(head, count);
    const size_t size = head.size() + m_scratch.size();
    if (m_blocks.empty() || m_blocks.back().capacity - m_blocks.back().used < size) {
        const size_t capacity = std::max(kBlockSize, size);
        m_blocks.push_back(Block{std::unique_ptr<char[]>(new char[capacity]), 0, capacity});
    }
    Block& block = m_blocks.back();
    std::memcpy(block.bytes.get() + block.used, head.data(), head.size());
    std::memcpy(block.bytes.get() + block.used + head.size(), m_scratch.data(), m_scratch.size());
    block.used += size;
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
