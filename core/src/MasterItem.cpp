#include <brume/MasterItem.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {
// atoi without its undefined overflow: out-of-range values stop at the int limits.
int readInt(const std::string& text) {
    // Most values are a few plain digits (node numbers, kinds): those are read here, anything
    // else (spaces, a sign, more digits than an int surely holds, other text) as strtoll reads it.
    if (text.size() <= 9) {
        int digits = 0;
        size_t i = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) digits = digits * 10 + (text[i] - '0');
        if (i == text.size()) return digits;
    }
    long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}
}  // namespace

MasterItem::MasterItem() = default;

MasterItem::MasterItem(const std::string& text) : m_value(text) {}

MasterItem::MasterItem(const char* text) : m_value(text ? text : "") {}

MasterItem::MasterItem(unsigned int value)
    : m_value(std::to_string(static_cast<int32_t>(static_cast<uint32_t>(value)))) {}

MasterItem::MasterItem(const MasterItem& other) = default;

MasterItem::MasterItem(MasterItem&& other) noexcept = default;

MasterItem::~MasterItem() = default;

MasterItem& MasterItem::operator=(const MasterItem& other) {
    m_value = other.m_value;
    return *this;
}

MasterItem& MasterItem::operator=(MasterItem&& other) noexcept {
    m_value = std::move(other.m_value);
    return *this;
}

std::string MasterItem::toString() const { return m_value; }

MasterItem::operator std::string() const { return m_value; }

unsigned int MasterItem::toUInt() const { return static_cast<unsigned int>(getIntValue()); }

unsigned int MasterItem::uintOf(const std::string& text) { return static_cast<unsigned int>(readInt(text)); }

MasterItem::operator unsigned int() const { return toUInt(); }

bool MasterItem::toBool() const { return getIntValue() != 0; }

bool MasterItem::operator==(const std::string& text) const { return m_value == text; }

bool MasterItem::operator==(unsigned int value) const { return toUInt() == value; }

int MasterItem::getIntValue() const { return readInt(m_value); }
