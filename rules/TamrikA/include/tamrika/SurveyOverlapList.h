// The values that the survey overlap checks met, in the order met, with an index kept as records
// are appended, so that finding an equal earlier record costs the same for the first value and the
// twenty-thousandth. Two records are equal when their element, value and folder are equal byte for
// byte; the kind takes no part. Both pack generations' overlap checkers keep one per run.
#pragma once

#include <win32/module.h>

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_set>

namespace tamrik {

struct SurveyOverlapRecord {
    uint32_t rorozID = 0;
    std::string folder;
    std::string element;
    std::string value;
};

class RZ_EXPORT SurveyOverlapList {
public:
    SurveyOverlapList();
    SurveyOverlapList(const SurveyOverlapList&) = delete;
    SurveyOverlapList& operator=(const SurveyOverlapList&) = delete;
    ~SurveyOverlapList();

    // The first earlier record equal to `record`; null when there is none.
    const SurveyOverlapRecord* findEqual(const SurveyOverlapRecord& record) const;
    // Appends the record at the end; answers the first earlier record equal to it, or null.
    const SurveyOverlapRecord* append(std::unique_ptr<SurveyOverlapRecord> record);
    // Room for `count` distinct records in the index, so that it does not grow while appending.
    void reserve(size_t count);

    const std::list<std::unique_ptr<SurveyOverlapRecord>>& records() const { return m_records; }
    size_t size() const { return m_records.size(); }

private:
    // equality of element, value and folder, read from the records themselves (no key copied)
    struct KeyHash {
        size_t operator()(const SurveyOverlapRecord* record) const;
    };
    struct KeyEqual {
        bool operator()(const SurveyOverlapRecord* a, const SurveyOverlapRecord* b) const;
    };

    std::list<std::unique_ptr<SurveyOverlapRecord>> m_records;
    // the first record of each key
    std::unordered_set<const SurveyOverlapRecord*, KeyHash, KeyEqual> m_first;
};

}  // namespace tamrik
