// A guideline key with its announcement date (empty when the master gives none).
// A plain value: copies are deep.
#pragma once

#include <string>

class DateKey {
public:
    DateKey();
    DateKey(const std::string& key, const std::string& date);
    DateKey(const DateKey& other);
    DateKey& operator=(const DateKey& other);
    virtual ~DateKey();

    std::string m_key;
    std::string m_date;
};
