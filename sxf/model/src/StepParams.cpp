#include "StepParams.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace sxf::params {

namespace {

int32_t clampToInt32(double value) {
    if (!(value == value)) return 0;
    if (value >= static_cast<double>(INT32_MAX)) return INT32_MAX;
    if (value <= static_cast<double>(INT32_MIN)) return INT32_MIN;
    return static_cast<int32_t>(std::lround(value));
}

// The leading decimal integer of a text, as a C conversion reads it.
int32_t leadingInteger(const std::string& s, size_t& pos) {
    while (pos < s.size() && (s[pos] == ' ' || s[pos] == '\t')) ++pos;
    bool negative = false;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) negative = s[pos++] == '-';
    int64_t value = 0;
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
        if (value <= INT32_MAX) value = value * 10 + (s[pos] - '0');
        ++pos;
    }
    if (negative) value = -value;
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(value);
}

}  // namespace

bool text(const std::vector<StepValue>& params, size_t index, std::string& out) {
    const StepValue* v = at(params, index);
    if (!v || !v->isString()) return false;
    out = v->text;
    return true;
}

bool integer(const std::vector<StepValue>& params, size_t index, int32_t& out) {
    const StepValue* v = at(params, index);
    if (!v) return false;
    if (v->isNumber()) {
        out = clampToInt32(v->number());
        return true;
    }
    if (v->isString()) {
        size_t pos = 0;
        out = leadingInteger(v->text, pos);
        return true;
    }
    return false;
}

bool real(const std::vector<StepValue>& params, size_t index, double& out) {
    const StepValue* v = at(params, index);
    if (!v) return false;
    if (v->isNumber()) {
        out = v->number();
        return true;
    }
    if (!v->isString()) return false;
    char* end = nullptr;
    out = std::strtod(v->text.c_str(), &end);
    if (end == v->text.c_str() || !std::isfinite(out)) out = 0.0;
    return true;
}

bool integerList(const std::vector<StepValue>& params, size_t index, std::vector<int32_t>& out) {
    const StepValue* v = at(params, index);
    if (!v) return false;
    out.clear();
    if (v->isList()) {
        for (int64_t id : v->references) out.push_back(clampToInt32(static_cast<double>(id)));
        for (const StepValue& item : v->items) {
            if (item.isNumber())
                out.push_back(clampToInt32(item.number()));
            else if (item.isReference())
                out.push_back(clampToInt32(static_cast<double>(item.integer)));
            else if (item.isString()) {
                size_t pos = 0;
                out.push_back(leadingInteger(item.text, pos));
            }
        }
        return true;
    }
    if (!v->isString()) return false;
    const std::string& s = v->text;
    size_t pos = s.find('(');
    if (pos == std::string::npos) return false;
    ++pos;
    for (;;) {
        while (pos < s.size() && (s[pos] == ' ' || s[pos] == ',')) ++pos;
        if (pos >= s.size() || s[pos] == ')') break;
        size_t start = pos;
        int32_t value = leadingInteger(s, pos);
        bool digits = false;
        for (size_t i = start; i < pos; ++i) digits = digits || (s[i] >= '0' && s[i] <= '9');
        if (digits)
            out.push_back(value);
        else
            pos = start + 1;
    }
    return true;
}

bool realList(const std::vector<StepValue>& params, size_t index, std::vector<double>& out) {
    const StepValue* v = at(params, index);
    if (!v) return false;
    out.clear();
    if (v->isList()) {
        for (const StepValue& item : v->items)
            if (item.isNumber()) out.push_back(item.number());
        return true;
    }
    if (!v->isString()) return false;
    const char* p = v->text.c_str();
    const char* open = std::strchr(p, '(');
    if (!open) return false;
    p = open + 1;
    for (;;) {
        while (*p == ' ' || *p == ',') ++p;
        if (*p == '\0' || *p == ')') break;
        char* end = nullptr;
        const double value = std::strtod(p, &end);
        if (end == p) {
            ++p;
            continue;
        }
        out.push_back(std::isfinite(value) ? value : 0.0);
        p = end;
    }
    return true;
}

std::vector<int64_t> references(const StepValue* list) {
    std::vector<int64_t> ids;
    if (!list || !list->isList()) return ids;
    ids = list->references;
    for (const StepValue& item : list->items)
        if (item.isReference()) ids.push_back(item.integer);
    return ids;
}

std::string firstText(const StepValue* value) {
    if (!value) return std::string();
    if (value->isString()) return value->text;
    if (value->isList())
        for (const StepValue& item : value->items)
            if (item.isString()) return item.text;
    return std::string();
}

}  // namespace sxf::params
