// The order of a check-result page's column sort. "NO" and "メディア番号" compare as numbers
// (atoi, as unsigned 32-bit); every other column compares its texts under the Japanese collation
// (CompareStringA). A missing key reads as empty text, that is 0.
#pragma once

#include <string>
#include <vector>

class Properties;

struct CheckResultCompare {
    bool ascending = false;
    std::string key;

    CheckResultCompare(bool ascending, std::string key) : ascending(ascending), key(std::move(key)) {}
    // True when `a` goes before `b`; records that compare equal are neither.
    bool operator()(const Properties* a, const Properties* b) const;
};

// Sorts the records by `key` in the given direction, keeping the order of equal records. Texts
// are keyed once for the whole sort (LCMapStringA sort keys), not per comparison; the order is
// the one CheckResultCompare gives.
void sortCheckResults(std::vector<Properties*>& records, const std::string& key, bool ascending);
