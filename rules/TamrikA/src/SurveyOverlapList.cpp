#include <tamrika/SurveyOverlapList.h>

#include <functional>

namespace tamrik {

size_t SurveyOverlapList::KeyHash::operator()(const SurveyOverlapRecord* record) const {
    const std::hash<std::string> text;
    size_t hash = text(record->element);
    hash = hash * 31 + text(record->value);
    return hash * 31 + text(record->folder);
}

bool SurveyOverlapList::KeyEqual::operator()(const SurveyOverlapRecord* a, const SurveyOverlapRecord* b) const {
    return a->value == b->value && a->element == b->element && a->folder == b->folder;
}

SurveyOverlapList::SurveyOverlapList() = default;

SurveyOverlapList::~SurveyOverlapList() = default;

void SurveyOverlapList::reserve(size_t count) { m_first.reserve(count); }

const SurveyOverlapRecord* SurveyOverlapList::findEqual(const SurveyOverlapRecord& record) const {
    const auto found = m_first.find(&record);
    return found == m_first.end() ? nullptr : *found;
}

const SurveyOverlapRecord* SurveyOverlapList::append(std::unique_ptr<SurveyOverlapRecord> record) {
    if (!record) return nullptr;
    const SurveyOverlapRecord* added = record.get();
    m_records.push_back(std::move(record));
    // the set keeps the first record of each key; a later equal one is only listed
    const auto inserted = m_first.insert(added);
    return inserted.second ? nullptr : *inserted.first;
}

}  // namespace tamrik
