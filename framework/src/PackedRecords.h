// Records kept as bytes until someone reads them: a reading can leave hundreds of thousands of
// check reports, and a record held as a Properties costs about a kilobyte of small blocks where
// its values need a twentieth of that (the few keys that every report repeats are kept once).
// Records are appended in order and come back with the same keys and values in the same order
// (a record's name cannot be read, and is not kept).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class Properties;

namespace garnox {

class PackedRecords {
public:
    // A key and value to set on a record as it is packed.
    struct Entry {
        const std::string* key;
        const std::string* value;
    };

    PackedRecords();
    ~PackedRecords();
    PackedRecords(const PackedRecords&) = delete;
    PackedRecords& operator=(const PackedRecords&) = delete;

    // Packs `record` as if `extras` (sorted by key, as the record keeps its keys) had been set on
    // it, leaving out the key `zeroDropped` (may be null) when its value reads as the number 0.
    void append(Properties& record, const Entry* extras, size_t extraCount, const std::string* zeroDropped);
    size_t size() const { return m_count; }
    // Every record, in order, as new Properties or as values at the end of `into`.
    void unpackTo(std::vector<Properties*>& into) const;
    void unpackTo(std::vector<Properties>& into) const;
    // Where a reading of the records a part at a time has come to.
    struct Position {
        size_t block = 0;
        size_t offset = 0;
    };
    // Up to `count` records from `at` on, as values at the end of `into`, `at` moved past them;
    // how many there were. Records appended meanwhile follow in later calls.
    size_t unpackFrom(Position& at, size_t count, std::vector<Properties>& into) const;
    void clear();

private:
    struct Block {
        std::unique_ptr<char[]> bytes;
        size_t used;
        size_t capacity;
    };

    // `at` in the last block with `size` bytes free after it, the record begun there moved to a
    // new block if need be.
    char* room(char* at, size_t size) {
        const Block& block = m_blocks.back();
        return static_cast<size_t>(block.bytes.get() + block.capacity - at) >= size ? at : grow(at, size);
    }
    char* grow(char* at, size_t size);
    // Reports of one kind carry the same keys in the same order: the key found at this position
    // last time is tried first (in put), then this finds or adds its code (see PackedRecords.cpp).
    char* put(char* at, size_t position, const std::string& key, const std::string& value);
    unsigned char keyCode(size_t position, const std::string& key);
    void unpackOne(const char*& at, Properties& into) const;
    template <class Sink>
    void forEach(Sink sink) const;

    std::vector<Block> m_blocks;
    size_t m_count = 0;
    // The keys kept once, and for each position in a record the one found there last.
    std::vector<std::string> m_keys;
    std::vector<unsigned char> m_lastAt;
};

}  // namespace garnox
