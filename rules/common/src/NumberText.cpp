#include <rulepack/NumberText.h>

#include <moldo/CheckerSupport.h>

#include <climits>
#include <cstring>

namespace rz::pack {

int leadingInt(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // past int either way: the rest of the digits cannot bring it back
        if (value > static_cast<long long>(INT_MAX) + 1) {
            value = static_cast<long long>(INT_MAX) + 1;
            break;
        }
    }
    if (negative) return value > INT_MAX ? INT_MIN : static_cast<int>(-value);
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

double leadingDecimal(const std::string& text) { return moldo::leadingNumber(text); }

bool onlyOf(const std::string& text, const char* characters) {
    for (char c : text) {
        if (c == '\0' || std::strchr(characters, c) == nullptr) return false;
    }
    return true;
}

bool sameWidthInRange(const std::string& low, const std::string& high, const std::string& value) {
    if (value.size() != low.size()) return false;
    const int number = leadingInt(value);
    return leadingInt(low) <= number && number <= leadingInt(high);
}

bool decimalInRange(const std::string& value, double low, double high) {
    const double number = leadingDecimal(value);
    return low <= number && number <= high;
}

}  // namespace rz::pack
