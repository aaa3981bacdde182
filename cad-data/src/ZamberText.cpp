#include "ZamberText.h"

#include <zamber/CZamberObject.h>

#include <win32/path.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace zamber {

int64_t toInt64(const CString& text) {
    return static_cast<int64_t>(std::strtoll(text.GetString(), nullptr, 10));
}

double toDouble(const CString& text) { return std::strtod(text.GetString(), nullptr); }

CString formatDouble(double value) {
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, "%.14e", value);
    std::string s(buf, n > 0 ? static_cast<size_t>(n) : 0);
    size_t e = s.find('e');
    if (e != std::string::npos && e + 1 < s.size() && (s[e + 1] == '+' || s[e + 1] == '-')) {
        size_t digits = s.size() - (e + 2);
        if (digits < 3) s.insert(e + 2, 3 - digits, '0');
    }
    return CString(std::move(s));
}

CString formatSizeName(double value, double limit) {
    // The same few widths are named over and over (every standard width a check assigns, every
    // default attribute): the last names made are kept per thread.
    struct Made {
        double value, limit;
        CString name;
    };
    thread_local Made made[8];
    thread_local size_t next = 0;
    for (const Made& m : made)
        if (!m.name.IsEmpty() && m.value == value && m.limit == limit) return m.name;
    double magnitude = limit > 0 ? std::log10(limit) : HUGE_VAL;
    int decimals = std::isfinite(magnitude) ? static_cast<int>(std::fabs(std::trunc(magnitude))) : 7;
    CString name;
    name.Format("%.*f", decimals, value);
    made[next] = {value, limit, name};
    next = (next + 1) % 8;
    return name;
}

CString idOrUnknown(const CZamberObject* att) {
    return att ? CString(std::to_string(att->GetId())) : CString("unknown");
}

bool endsWithSingleByte(const std::string& text, char c) {
    size_t last = std::string::npos;
    for (size_t i = 0; i < text.size(); ++i) {
        last = i;
        if (rz::isLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) ++i;
    }
    return last != std::string::npos && last == text.size() - 1 && text[last] == c;
}

namespace {

// A text counts as a number when it converts to one other than 0, or is "0" itself.
bool isNumeric(const CString& text) { return toInt32(text) != 0 || text == "0"; }

int firstChar(const CString& text) { return static_cast<signed char>(text.IsEmpty() ? '\0' : text[0]); }

// The suffix is k printed in decimal, for some k in from..to.
bool isNumberIn(const std::string& suffix, int64_t from, int64_t to) {
    if (suffix.empty() || suffix.size() > 11) return false;
    char* end = nullptr;
    long long k = std::strtoll(suffix.c_str(), &end, 10);
    return *end == '\0' && std::to_string(k) == suffix && k >= from && k <= to;
}

// The suffix is one character c with from <= c <= to (as signed bytes).
bool isCharIn(const std::string& suffix, int from, int to) {
    if (suffix.size() != 1) return false;
    int c = static_cast<signed char>(suffix[0]);
    return c >= from && c <= to;
}
}  // namespace

bool suffixInRange(const std::string& suffix, const CString& nStart, const CString& nEnd) {
    CString start = nStart == "-1" ? CString("1") : nStart;
    bool startNumeric = isNumeric(start);
    bool endNumeric = isNumeric(nEnd);
    if (startNumeric && endNumeric)
        return isNumberIn(suffix, toInt32(start), std::min<int64_t>(toInt32(nEnd), 9));
    if (!startNumeric && !endNumeric) return isCharIn(suffix, firstChar(start), firstChar(nEnd));
    return isNumberIn(suffix, startNumeric ? toInt32(start) : 0, 9) || isCharIn(suffix, 'A', firstChar(nEnd));
}

CString tabsToSpaces(const CString& text) {
    std::string s = text.str();
    for (char& c : s)
        if (c == '\t') c = ' ';
    return CString(std::move(s));
}

bool equalsWithTabsAsSpaces(const CString& a, const CString& b) {
    const std::string& x = a.str();
    const std::string& y = b.str();
    if (x.size() != y.size()) return false;
    for (size_t i = 0; i < x.size(); ++i) {
        char c = y[i] == '\t' ? ' ' : y[i];
        if (x[i] != c) return false;
    }
    return true;
}

}  // namespace zamber
