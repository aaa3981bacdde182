// Fuzz target: the registry's store file. The input's first part is a machine defaults file
// (read without the end mark, as the shipped defaults are), the second a store laid over it. A store that parses must come back from its own text form
// unchanged, and the tree seen through it must come back from the store written for it.
#include "registry_store.h"

#include <testkit/fuzzkit.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using rz::reg::Key;
using rz::reg::StoreText;

bool sameTree(const Key& a, const Key& b) {
    if (a.name != b.name || a.values.size() != b.values.size() || a.children.size() != b.children.size())
        return false;
    for (size_t i = 0; i < a.values.size(); ++i) {
        const auto& x = a.values[i];
        const auto& y = b.values[i];
        if (x.name != y.name || x.type != y.type || x.data != y.data) return false;
    }
    for (size_t i = 0; i < a.children.size(); ++i)
        if (!sameTree(a.children[i], b.children[i])) return false;
    return true;
}

// The store parsed from `text`, after checking that its text form reads back as itself.
bool parseChecked(const std::string& text, StoreText& store, bool requireEnd) {
    std::string error;
    if (!rz::reg::parseStore(text, store, error, requireEnd)) return false;
    const std::string formatted = rz::reg::formatStore(store);
    StoreText again;
    if (!rz::reg::parseStore(formatted, again, error, true))
        rz::fuzz::fail("a written store does not parse: " + error);
    if (rz::reg::formatStore(again) != formatted) rz::fuzz::fail("a written store reads back otherwise");
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> parts = rz::fuzz::split(data, size, 2);
    StoreText defaultsText;
    StoreText store;
    const bool defaultsParse = parseChecked(parts[0], defaultsText, false);
    if (!parseChecked(parts[1], store, true)) return 0;
    const Key defaults = defaultsParse ? rz::reg::overlay(Key(), defaultsText) : Key();
    const Key tree = rz::reg::overlay(defaults, store);

    const StoreText written = rz::reg::difference(defaults, tree);
    StoreText read;
    std::string error;
    if (!rz::reg::parseStore(rz::reg::formatStore(written), read, error, true))
        rz::fuzz::fail("the store written for a tree does not parse: " + error);
    if (!sameTree(rz::reg::overlay(defaults, read), tree)) rz::fuzz::fail("a tree does not come back from its store");
    return 0;
}
