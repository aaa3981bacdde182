#include <garnox/DateKey.h>

DateKey::DateKey() {}

DateKey::DateKey(const std::string& key, const std::string& date) : m_key(key), m_date(date) {}

DateKey::DateKey(const DateKey& other) = default;

DateKey& DateKey::operator=(const DateKey& other) = default;

DateKey::~DateKey() = default;
