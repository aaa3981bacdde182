// One guideline key of a control with its guideline's name and main control name.
// A plain value: copies are deep.
#pragma once

#include <garnox/DateKey.h>

#include <string>

class KeyData {
public:
    KeyData();
    KeyData(const KeyData& other);
    KeyData& operator=(const KeyData& other);
    virtual ~KeyData();

    DateKey m_dateKey;
    std::string m_specName;
    std::string m_mainControlName;
};
