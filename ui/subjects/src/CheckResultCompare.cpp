/*
 * Orders check-result records by one column, ascending or descending. sortCheckResults compares
 * number columns through CheckResultCompare and text columns by collation keys made beforehand.
 * Both sorts are stable, so rows with equal values keep their earlier order. Only the pointers
 * move; the records stay unchanged.
 */
#include <tarrow/CheckResultCompare.h>

#include <garnox/Properties.h>

#include <win32/nls.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

std::string text(const Properties* record, const std::string& key) {
    const MasterItem* value = record != nullptr ? record->findProperty(key) : nullptr;
    return value != nullptr ? value->toString() : std::string();
}

bool isNumeric(const std::string& key) { return key == "NO" || key == "メディア番号"; }

uint32_t number(const Properties* record, const std::string& key) {
    // Missing or non-numeric text counts as 0. As numbers 9 comes before 10, where as text "10"
    // would come first.
    return static_cast<uint32_t>(std::atoi(text(record, key).c_str()));
}

std::string sortKey(const std::string& value) {
    const int needed = LCMapStringA(LOCALE_SYSTEM_DEFAULT, LCMAP_SORTKEY, value.data(),
                                    static_cast<int>(value.size()), nullptr, 0);
    if (needed <= 0) return value;  // no collation: byte order
    std::string key(static_cast<size_t>(needed), '\0');
    LCMapStringA(LOCALE_SYSTEM_DEFAULT, LCMAP_SORTKEY, value.data(), static_cast<int>(value.size()), &key[0], needed);
    return key;
}

}  // namespace

bool CheckResultCompare::operator()(const Properties* a, const Properties* b) const {
    if (isNumeric(key)) {
        const uint32_t left = number(a, key);
        const uint32_t right = number(b, key);
        return ascending ? left < right : left > right;
    }
    const std::string left = text(a, key);
    const std::string right = text(b, key);
    const int result = CompareStringA(LOCALE_SYSTEM_DEFAULT, 0, left.c_str(), static_cast<int>(left.size()),
                                      right.c_str(), static_cast<int>(right.size()));
    // Equal texts, and a failed comparison (0), answer false in both directions.
    return ascending ? result == CSTR_LESS_THAN : result == CSTR_GREATER_THAN;
}

void sortCheckResults(std::vector<Properties*>& records, const std::string& key, bool ascending) {
    if (isNumeric(key)) {
        std::stable_sort(records.begin(), records.end(), CheckResultCompare(ascending, key));
        return;
    }
    struct Keyed {
        std::string sortKey;
        Properties* record;
    };
    // One key per record, made before sorting, so the comparisons themselves need no locale call.
    std::vector<Keyed> keyed;
    keyed.reserve(records.size());
    for (Properties* record : records) keyed.push_back({sortKey(text(record, key)), record});
    std::stable_sort(keyed.begin(), keyed.end(), [ascending](const Keyed& a, const Keyed& b) {
        // Descending swaps the operands instead of negating the result: equal keys must not
        // compare as less, which std::stable_sort requires.
        return ascending ? a.sortKey < b.sortKey : b.sortKey < a.sortKey;
    });
    for (size_t i = 0; i < keyed.size(); ++i) records[i] = keyed[i].record;
}
