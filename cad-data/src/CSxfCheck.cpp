#include <zamber/CSxfCheck.h>

#include <zamber/ZamberLimit.h>

#include "CodeRange.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

CSxfCheck::CheckFlag::CheckFlag()
    : m_LayerName(1), m_OutofPaper(1), m_OverLap(1), m_ShortVector(1), m_BackColor(1), m_TextLayout(1), m_Color(1) {}

CSxfCheck::CheckLayerName::CheckLayerName()
    : m_FieldCount(3),
      m_Hyphen(1),
      m_UnderBar(1),
      m_FieldLength{1, 3, 4, 245},
      m_Subject{true, true, true, true},
      m_UserField(false),
      m_NoUseRanges(nullptr),
      m_TotalLength(256) {}

bool CSxfCheck::CheckLayerName::IsValidNumhars() const {
    int64_t total = int64_t{m_FieldLength[0]} + m_FieldLength[1] + m_FieldLength[2] + (m_FieldCount - 1);
    if (m_FieldCount == 4) total += m_FieldLength[3];
    return total <= m_TotalLength;
}

namespace {

bool upperOrDigit(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool letterOrDigit(unsigned char c) { return upperOrDigit(c) || (c >= 'a' && c <= 'z'); }

bool inForbiddenRange(uint32_t code, const CStringArray* ranges) {
    if (!ranges) return false;
    for (INT_PTR i = 0; i < ranges->GetSize(); ++i) {
        zamber::CodeRange range = zamber::parseCodeRange((*ranges)[i]);
        if (range.doubleByte() && range.contains(code)) return true;
    }
    return false;
}

}  // namespace

bool CSxfCheck::CheckLayerName::DoCheck(const char* name, const CStringArray* objectNames,
                                        const CStringArray* objectTypes) const {
    std::string_view text = name ? name : "";
    // The fields as parts of the name; one more than allowed is enough to refuse it.
    std::string_view fields[5];
    size_t count = 0;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        bool separator = i < text.size() && ((text[i] == '-' && m_Hyphen) || (text[i] == '_' && m_UnderBar));
        if (i < text.size() && !separator) continue;
        if (i > start) {
            if (count == 5 || static_cast<int64_t>(count) >= m_FieldCount) return false;
            fields[count++] = text.substr(start, i - start);
        }
        start = i + 1;
    }
    if (count < 2) return false;
    if (static_cast<int64_t>(text.size()) > m_TotalLength) return false;
    char last = text.back();
    if ((last == '-' && m_Hyphen) || (last == '_' && m_UnderBar)) return false;

    for (size_t n = 1; n <= count; ++n) {
        std::string_view field = fields[n - 1];
        if (n > 4 || static_cast<int64_t>(field.size()) > m_FieldLength[n - 1]) return false;
        if (n == 4 && m_UserField) {
            bool ok = true;
            zamber::forEachCharacter(std::string(field), [&](size_t, const zamber::Character& c) {
                if (c.doubleByte ? inForbiddenRange(c.code, m_NoUseRanges) : !letterOrDigit(static_cast<unsigned char>(c.code)))
                    ok = false;
            });
            if (!ok) return false;
        } else {
            for (char c : field)
                if (!upperOrDigit(static_cast<unsigned char>(c))) return false;
        }
        if (n == 1) {
            static const char letters[4] = {'S', 'D', 'C', 'M'};
            bool permitted = false;
            for (int i = 0; i < 4; ++i)
                if (field[0] == letters[i] && m_Subject[i]) permitted = true;
            if (!permitted) return false;
        }
        if (n == 2 && objectNames && objectTypes) {
            bool listed = false;
            for (INT_PTR i = 0; i < objectNames->GetSize() && !listed; ++i) listed = (*objectNames)[i].str() == field;
            if (!listed) return false;
        }
    }
    return true;
}

CSxfCheck::CheckColor::CheckColor() : m_Count(0) {}

CSxfCheck::CheckColor::CheckColor(const CheckColor& src) : m_Count(0) { *this = src; }

CSxfCheck::CheckColor::CheckColor(const CheckColor* src) : m_Count(0) {
    if (src) *this = *src;
}

CSxfCheck::CheckColor& CSxfCheck::CheckColor::operator=(const CheckColor& src) {
    if (&src == this) return *this;
    m_Enabled.Copy(src.m_Enabled);
    m_Colors.Copy(src.m_Colors);
    m_Names.Copy(src.m_Names);
    m_Count = static_cast<int32_t>(m_Colors.GetSize());
    return *this;
}

CSxfCheck::CheckColor::~CheckColor() = default;

void CSxfCheck::CheckColor::AddColor(uint32_t enabled, uint32_t color, const CString& name) {
    m_Enabled.Add(enabled);
    m_Colors.Add(color);
    m_Names.Add(name);
    m_Count = static_cast<int32_t>(m_Colors.GetSize());
}

void CSxfCheck::CheckColor::RemoveColor(int index) {
    m_Enabled.RemoveAt(index);
    m_Colors.RemoveAt(index);
    m_Names.RemoveAt(index);
    m_Count = static_cast<int32_t>(m_Colors.GetSize());
}

bool CSxfCheck::CheckColor::DoCheck(long color) const {
    double limit = GetLimitRGB();
    auto component = [](uint32_t value, int shift) { return static_cast<int>((value >> shift) & 0xFF); };
    uint32_t asked = static_cast<uint32_t>(color);
    INT_PTR n = std::min(m_Colors.GetSize(), m_Enabled.GetSize());
    for (INT_PTR i = 0; i < n; ++i) {
        if (!m_Enabled[i]) continue;
        bool near = true;
        for (int shift : {0, 8, 16})
            if (std::abs(component(asked, shift) - component(m_Colors[i], shift)) > limit) near = false;
        if (near) return true;
    }
    return false;
}

CSxfCheck::~CSxfCheck() = default;
