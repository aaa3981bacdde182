// One value cell of master data: a CP932 text with conversions to a number and a truth value.
// Numbers are read the way the C library's atoi reads them, so "12abc" is 12 and "abc" is 0.
#pragma once

#include <string>

class MasterItem {
public:
    MasterItem();
    MasterItem(const std::string& text);
    // A null pointer gives the empty text.
    MasterItem(const char* text);
    // Stored as the decimal text of the value taken as a signed 32-bit number, so that
    // 4294967295 is written "-1" and toUInt reads it back unchanged.
    MasterItem(unsigned int value);
    MasterItem(const MasterItem& other);
    MasterItem(MasterItem&& other) noexcept;
    virtual ~MasterItem();

    MasterItem& operator=(const MasterItem& other);
    MasterItem& operator=(MasterItem&& other) noexcept;

    std::string toString() const;
    // The text itself, for readers that only look at it.
    const std::string& text() const { return m_value; }
    operator std::string() const;
    unsigned int toUInt() const;
    // What toUInt reads from an item of that text, for a reader that holds the text alone.
    static unsigned int uintOf(const std::string& text);
    operator unsigned int() const;
    // True when the number read from the text is not 0: "1" and "-1" are true; "0", "" and
    // "true" are false.
    bool toBool() const;

    bool operator==(const std::string& text) const;
    bool operator==(unsigned int value) const;

protected:
    int getIntValue() const;

private:
    std::string m_value;
};
