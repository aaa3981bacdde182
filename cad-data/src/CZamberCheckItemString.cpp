#include <zamber/CZamberCheckItemString.h>

#include <zamber/CZamberCheck.h>
#include <zamber/CZamberElementStrings.h>
#include <zamber/CZamberResultItemFont.h>
#include <zamber/CZamberResultItemStringAsc.h>
#include <zamber/CZamberResultItemStringCode.h>
#include <zamber/CZamberResultItemStringSize.h>
#include <zamber/ZamberLimit.h>

#include "CheckHelpers.h"
#include "CodeRange.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

CZamberCheckItemString::CZamberCheckItemString()
    : m_sizes(std::make_unique<CZamberTableStringSize>()), m_fonts(std::make_unique<CZamberTableFont>()) {}

CZamberCheckItemString::~CZamberCheckItemString() = default;

CZamberObject* CZamberCheckItemString::Copy() const { return new CZamberCheckItemString; }

void CZamberCheckItemString::SetCheckStringSize(bool on) {
    m_size = on;
    if (on) m_check = true;
}

void CZamberCheckItemString::SetCheckStringCode(bool on) {
    m_code = on;
    if (on) m_check = true;
}

void CZamberCheckItemString::SetCheckStringSyllabary(bool on) {
    m_syllabary = on;
    if (on) m_check = true;
}

void CZamberCheckItemString::SetCheckFont(bool on) {
    m_font = on;
    if (on) m_check = true;
}

void CZamberCheckItemString::SetCheckStringAsc(bool on) {
    m_asc = on;
    if (on) m_check = true;
}

bool CZamberCheckItemString::Check() {
    return CheckAllElements([this](const CZamberElement* e) { return Check(e); });
}

bool CZamberCheckItemString::Check(const CZamberElement* e) {
    auto* text = zamber::asKind<CZamberElementStrings>(e, ZAMBER_ELEMENT_STRINGS);
    if (!text || text->GetString().IsEmpty()) return true;
    bool answer = true;
    if (m_size) answer = CheckStringSize(e);
    if (m_code) answer &= CheckStringCode(e);
    if (m_font) answer &= CheckFont(e);
    if (m_asc) answer &= CheckStringAsc(e);
    return answer;
}

bool CZamberCheckItemString::CheckStringSize(const CZamberElement* e) {
    auto* text = zamber::asKind<CZamberElementStrings>(e, ZAMBER_ELEMENT_STRINGS);
    if (!text) return true;
    if (m_tate) {
        const CZamberAttFont* font = text->GetAttFont();
        if (!text->IsLateral() || (font && font->GetName().Left(1) == "@")) return true;
    }
    double t = GetLimitTH();
    double l = GetLimitStringSize();
    bool passes = false;
    if (const CZamberAttStringSize* size = text->GetAttStringSize()) {
        double h = size->GetHeight();
        if (m_rangeMode) {
            double smallest = 99.9;
            double largest = 0;
            bool any = false;
            for (POSITION pos = m_sizes->GetHeadPosition(); pos;) {
                double s = static_cast<const CZamberAttStringSize*>(m_sizes->GetNext(pos))->GetHeight();
                smallest = std::min(smallest, s);
                largest = std::max(largest, s);
                any = true;
            }
            passes = any && smallest - t - l <= h && h <= largest + t + l;
        } else {
            for (POSITION pos = m_sizes->GetHeadPosition(); pos && !passes;) {
                double s = static_cast<const CZamberAttStringSize*>(m_sizes->GetNext(pos))->GetHeight();
                passes = std::fabs(h - s) < l + t;
            }
        }
    }
    if (passes) return true;
    CZamberResultItemStringSize finding;
    finding.Set(const_cast<CZamberElement*>(e));
    Record(m_pOwner ? m_pOwner->GetResult()->GetResultStringSize(zamber::pageOf(e)) : nullptr, finding);
    return false;
}

bool CZamberCheckItemString::CheckCodes(const CZamberElement* e, const CStringArray& rangeTexts,
                                        const CStringArray* strings) {
    auto* element = zamber::asKind<CZamberElementStrings>(e, ZAMBER_ELEMENT_STRINGS);
    if (!element) return true;
    const CString whole = element->GetString();
    const std::string& text = whole.str();
    std::vector<zamber::CodeRange> ranges;
    for (INT_PTR i = 0; i < rangeTexts.GetSize(); ++i) ranges.push_back(zamber::parseCodeRange(rangeTexts[i]));

    // Each hit with the place it first occurs, listed in that order.
    std::vector<std::pair<size_t, std::string>> hits;
    auto hit = [&](size_t at, const std::string& found) {
        for (auto& h : hits)
            if (h.second == found) {
                h.first = std::min(h.first, at);
                return;
            }
        hits.emplace_back(at, found);
    };
    zamber::forEachCharacter(text, [&](size_t at, const zamber::Character& c) {
        for (const zamber::CodeRange& range : ranges) {
            if ((c.doubleByte ? range.doubleByte() : range.singleByte()) && range.contains(c.code)) {
                hit(at, c.bytes);
                break;
            }
        }
    });
    if (strings) {
        for (INT_PTR i = 0; i < strings->GetSize(); ++i) {
            const std::string& entry = (*strings)[i].str();
            std::string forbidden = entry.substr(0, entry.find(' '));
            if (forbidden.empty()) continue;  // an entry without a forbidden text finds nothing
            int at = whole.Find(forbidden.c_str());
            if (at >= 0) hit(static_cast<size_t>(at), forbidden);
        }
    }
    if (hits.empty()) return true;
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string joined;
    for (const auto& h : hits) {
        if (!joined.empty()) joined += ',';
        joined += h.second;
    }
    CZamberResultItemStringCode finding;
    finding.Set(const_cast<CZamberElement*>(e), CString(joined));
    Record(m_pOwner ? m_pOwner->GetResult()->GetResultStringCode(zamber::pageOf(e)) : nullptr, finding);
    return false;
}

bool CZamberCheckItemString::CheckStringCode(const CZamberElement* e) {
    return CheckCodes(e, m_forbiddenRanges, &m_forbiddenStrings);
}

bool CZamberCheckItemString::CheckStringSyllabary(const CZamberElement* e) {
    return CheckCodes(e, m_syllabaryRanges, nullptr);
}

bool CZamberCheckItemString::CheckFont(const CZamberElement* e) {
    auto* text = zamber::asKind<CZamberElementStrings>(e, ZAMBER_ELEMENT_STRINGS);
    if (!text) return true;
    if (const CZamberAttFont* font = text->GetAttFont()) {
        for (POSITION pos = m_fonts->GetHeadPosition(); pos;)
            if (*font == *m_fonts->GetNext(pos)) return true;
    }
    CZamberResultItemFont finding;
    finding.SetSysType(m_sysType);
    finding.Set(const_cast<CZamberElement*>(e));
    Record(m_pOwner ? m_pOwner->GetResult()->GetResultFont(zamber::pageOf(e)) : nullptr, finding);
    return false;
}

bool CZamberCheckItemString::CheckStringAsc(const CZamberElement* e) {
    auto* text = zamber::asKind<CZamberElementStrings>(e, ZAMBER_ELEMENT_STRINGS);
    if (!text) return true;
    for (INT_PTR i = 0; i < m_fullWidthTexts.GetSize(); ++i) {
        const CString& entry = m_fullWidthTexts[i];
        if (entry.IsEmpty() || text->GetString().Find(entry) < 0) continue;
        CZamberResultItemStringAsc finding;
        finding.Set(const_cast<CZamberElement*>(e));
        Record(m_pOwner ? m_pOwner->GetResult()->GetResultStringAsc(zamber::pageOf(e)) : nullptr, finding);
        return false;
    }
    return true;
}
