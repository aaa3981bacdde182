#include <zamber/CZamberCheckItemFrame.h>

#include <zamber/CZamberCheck.h>
#include <zamber/CZamberElementFrame.h>
#include <zamber/CZamberElementLines.h>
#include <zamber/CZamberResultItemFrame.h>
#include <zamber/ZamberLimit.h>

#include "CheckHelpers.h"
#include "FindingText.h"
#include "ZamberText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

CZamberCheckItemFrame::CZamberCheckItemFrame() = default;

CZamberCheckItemFrame::~CZamberCheckItemFrame() = default;

CZamberObject* CZamberCheckItemFrame::Copy() const { return new CZamberCheckItemFrame; }

bool CZamberCheckItemFrame::Check() { return true; }

void CZamberCheckItemFrame::SetLineWidth(double small, double large) {
    m_lineWidth[0] = small;
    m_lineWidth[1] = large;
}

void CZamberCheckItemFrame::SetMargin(double small, double large) {
    m_margin[0] = small;
    m_margin[1] = large;
}

CZamberTableResult* CZamberCheckItemFrame::FrameTable(uint32_t page) const {
    return m_pOwner ? m_pOwner->GetResult()->GetResultFrame(page) : nullptr;
}

INT_PTR CZamberCheckItemFrame::ListSize() const {
    return std::min({m_paperNames.GetSize(), m_paperShort.GetSize(), m_paperLong.GetSize(), m_lineTypes.GetSize(),
                     m_lineWidths.GetSize(), m_colorNames.GetSize(), m_colorValues.GetSize(), m_margins.GetSize()});
}

bool CZamberCheckItemFrame::IsSizeOver() const {
    const CZamberDocument* document = OwnerDocument();
    if (!document) return false;
    uint32_t w = document->GetPaper()->GetWidth();
    uint32_t h = document->GetPaper()->GetHeight();
    uint32_t refW = m_paper.GetWidth();
    uint32_t refH = m_paper.GetHeight();
    return (w >= refH && h >= refH) || (w >= refW && h >= refW);
}

double CZamberCheckItemFrame::GetLineWidth() const { return m_lineWidth[IsSizeOver() ? 1 : 0]; }

int CZamberCheckItemFrame::GetPaperFromList() const {
    const CZamberDocument* document = OwnerDocument();
    if (!document) return -1;
    uint32_t w = document->GetPaper()->GetWidth();
    uint32_t h = document->GetPaper()->GetHeight();
    uint32_t longSide = std::max(w, h);
    uint32_t shortSide = std::min(w, h);
    double t1 = std::trunc(GetLimitPS1());
    double t2 = std::trunc(GetLimitPS2());
    auto matches = [&](uint32_t side, uint32_t standard) {
        uint32_t difference = side > standard ? side - standard : standard - side;
        if (side <= 150) return difference == 0;
        return difference <= (side <= 600 ? t1 : t2);
    };
    for (INT_PTR i = 0; i < ListSize(); ++i)
        if (matches(longSide, m_paperLong[i]) && matches(shortSide, m_paperShort[i])) return static_cast<int>(i);
    return -1;
}

double CZamberCheckItemFrame::GetMargin() const {
    if (!m_list) return m_margin[IsSizeOver() ? 1 : 0];
    int entry = GetPaperFromList();
    return entry < 0 ? -1.0 : zamber::toDouble(m_margins[entry]);
}

double CZamberCheckItemFrame::GetLineWidthFromList() const {
    if (!m_list) return GetLineWidth();
    int entry = GetPaperFromList();
    return entry < 0 ? -1.0 : zamber::toDouble(m_lineWidths[entry]);
}

int CZamberCheckItemFrame::GetColorFromList(CString& name, DWORD& value) const {
    if (!m_list) return -2;
    name.Empty();
    value = 0;
    int entry = GetPaperFromList();
    if (entry < 0) return -1;
    name = m_colorNames[entry];
    value = m_colorValues[entry];
    return name == "-1" ? -1 : 0;
}

CString CZamberCheckItemFrame::GetLineTypeFromList(CString& alias, CString& listName) const {
    if (!m_list) return "-2";
    alias.Empty();
    listName.Empty();
    int entry = GetPaperFromList();
    if (entry < 0) return "-1";
    listName = m_lineTypes[entry];
    static const struct {
        const char* list;
        const char* answer;
        const char* alias;
    } types[] = {{"実線", "実線", "実線"},           {"破線", "破線", "破線"},
                 {"跳び破線", "点線", "点線"},       {"点線", "点線", "点線"},
                 {"一点鎖線", "一点鎖線", "1点鎖線"}, {"二点鎖線", "二点鎖線", "2点鎖線"},
                 {"一点二短鎖線", "二点鎖線", "2点鎖線"}, {"ピッチ6未定義", "二点鎖線", "2点鎖線"},
                 {"三点鎖線", "三点鎖線", "3点鎖線"}, {"二点二短鎖線", "三点鎖線", "3点鎖線"},
                 {"ピッチ8未定義", "三点鎖線", "3点鎖線"}, {"三点二短鎖線", "四点鎖線", "4点鎖線"}};
    for (const auto& t : types) {
        if (listName == t.list) {
            alias = t.alias;
            return t.answer;
        }
    }
    return "-1";
}

bool CZamberCheckItemFrame::IsFrame(const CZamberElement* e, bool strict) const {
    if (!e) return false;
    if (strict && e->GetKind() != ZAMBER_ELEMENT_LINES) return false;
    const CZamberDocument* document = OwnerDocument();
    bool documentFrame = document && e == document->GetFrame();
    if (!documentFrame && e->GetTitleType() != -1) return e->GetTitleType() == 1;
    std::vector<CString> suffixes;
    if (m_pOwner) {
        const CStringArray* names = m_pOwner->GetZumenObjName();
        const CStringArray* types = m_pOwner->GetZumenObjType();
        for (INT_PTR i = 0; i < std::min(names->GetSize(), types->GetSize()); ++i)
            if ((*types)[i] == "0") suffixes.push_back((*names)[i]);
    } else {
        suffixes.push_back(m_layerSuffix);
    }
    CString name = zamber::layerNameOf(e);
    auto after = [&](char separator, CString& rest) {
        int at = name.Find(separator);
        if (at < 0) return false;
        rest = name.Mid(at + 1);
        return true;
    };
    CString rest;
    if (m_underbarSw && after('_', rest) && std::find(suffixes.begin(), suffixes.end(), rest) != suffixes.end())
        return true;
    if (m_hyphenSw && after('-', rest) && std::find(suffixes.begin(), suffixes.end(), rest) != suffixes.end())
        return true;
    return false;
}

bool CZamberCheckItemFrame::IsPaper(const CZamberElement* e) const {
    auto* line = zamber::asKind<CZamberElementLines>(e, ZAMBER_ELEMENT_LINES);
    const CZamberDocument* document = OwnerDocument();
    if (!m_edgeCheck || !line || !document) return false;
    double W = document->GetPaper()->GetWidth();
    double H = document->GetPaper()->GetHeight();
    double x1, y1, x2, y2;
    line->GetRect(x1, y1, x2, y2);
    double t = GetLimitCoordinates();
    auto near = [t](double a, double v) { return std::fabs(a - v) < t; };
    auto spans = [t](double a, double b, double size) { return std::min(a, b) > -t && std::max(a, b) < size + t; };
    return (near(x1, 0) && near(x2, 0) && spans(y1, y2, H)) || (near(x1, W) && near(x2, W) && spans(y1, y2, H)) ||
           (near(y1, 0) && near(y2, 0) && spans(x1, x2, W)) || (near(y1, H) && near(y2, H) && spans(x1, x2, W)) ||
           (near(x1, 0) && near(y1, 0) && near(x2, W) && near(y2, H));
}

bool CZamberCheckItemFrame::CheckLayer(const CZamberElement* e, uint32_t page, bool noElement) {
    if (IsFrame(e, false)) return true;
    CZamberResultItemFrame finding;
    finding.SetLayer(noElement ? nullptr : const_cast<CZamberElement*>(e));
    Record(FrameTable(page), finding);
    return false;
}

bool CZamberCheckItemFrame::CheckColor(const CZamberElement* e, uint32_t page, const CZamberAttColor* expected,
                                       bool noElement) {
    const CZamberAttColor* color = e ? e->GetAttColor() : nullptr;
    if (!expected) return true;
    if (color) {
        double t = GetLimitRGB();
        bool near = std::abs(color->GetColorR() - expected->GetColorR()) <= t &&
                    std::abs(color->GetColorG() - expected->GetColorG()) <= t &&
                    std::abs(color->GetColorB() - expected->GetColorB()) <= t;
        if (*color == *expected || near) return true;
    }
    CZamberResultItemFrame finding;
    finding.SetColor(noElement ? nullptr : const_cast<CZamberElement*>(e));
    Record(FrameTable(page), finding);
    return false;
}

bool CZamberCheckItemFrame::CheckLineType(const CZamberElement* e, uint32_t page, const CZamberAttLineType* expected,
                                          bool noElement) {
    const CZamberAttLineType* type = e ? e->GetAttLineType() : nullptr;
    if (!expected || (type && *type == *expected)) return true;
    CZamberResultItemFrame finding;
    finding.SetLineType(noElement ? nullptr : const_cast<CZamberElement*>(e));
    Record(FrameTable(page), finding);
    return false;
}

bool CZamberCheckItemFrame::CheckLineWidth(const CZamberElement* e, uint32_t page,
                                           const CZamberAttLineWidth* expected, bool noElement) {
    if (!expected) return true;
    const CZamberAttLineWidth* width = e ? e->GetAttLineWidth() : nullptr;
    double standard = expected->GetWidth();
    if (width && std::fabs(width->GetWidth() - standard) < GetLimitLineWidth() + standard * GetLimitFLW()) return true;
    CZamberResultItemFrame finding;
    finding.SetLineWidth(noElement ? nullptr : const_cast<CZamberElement*>(e), standard);
    Record(FrameTable(page), finding);
    return false;
}

namespace {

enum Side { LEFT, TOP, RIGHT, BOTTOM };

}  // namespace

void CZamberCheckItemFrame::RecordMargins(const bool fails[4], CZamberElement* element, double margin,
                                          CZamberTableResult* table) {
    for (int side : {LEFT, TOP, RIGHT, BOTTOM}) {
        if (!fails[side]) continue;
        CZamberResultItemFrame finding;
        switch (side) {
        case LEFT: finding.SetMarginLeft(element, margin); break;
        case TOP: finding.SetMarginTop(element, margin); break;
        case RIGHT: finding.SetMarginRight(element, margin); break;
        default: finding.SetMarginBottom(element, margin); break;
        }
        Record(table, finding);
    }
}

bool CZamberCheckItemFrame::CheckMargin(const CZamberElementFrame* frame, uint32_t page) {
    double m = GetMargin();
    if (m == -1.0 || !frame) return true;
    uint32_t left, top, right, bottom;
    frame->GetMargin(left, top, right, bottom);
    bool fails[4] = {m > left, m > top, m > right, m > bottom};
    if (!fails[LEFT] && !fails[TOP] && !fails[RIGHT] && !fails[BOTTOM]) return true;
    RecordMargins(fails, nullptr, m, FrameTable(page));
    return false;
}

bool CZamberCheckItemFrame::CheckMargin(const CZamberElementLines* line) {
    double m = GetMargin();
    const CZamberDocument* document = OwnerDocument();
    if (m == -1.0 || !line || !document) return true;
    double W = document->GetPaper()->GetWidth();
    double H = document->GetPaper()->GetHeight();
    double x1, y1, x2, y2;
    line->GetRect(x1, y1, x2, y2);
    double t = GetLimitFrameMargin();
    bool fails[4] = {x1 < m - t, y2 > H - m + t, x2 > W - m + t, y1 < m - t};
    if (!fails[LEFT] && !fails[TOP] && !fails[RIGHT] && !fails[BOTTOM]) return true;
    RecordMargins(fails, const_cast<CZamberElementLines*>(line), m, FrameTable(zamber::pageOf(line)));
    return false;
}

bool CZamberCheckItemFrame::Check(uint32_t page) {
    if (!m_check && !m_marginCheck) return true;
    CZamberDocument* document = OwnerDocument();
    if (!document || !document->GetFrame()->GetDrawSw()) return true;
    const CZamberElementFrame* frame = document->GetFrame();
    bool ok = m_marginCheck ? CheckMargin(frame, page) : true;
    if (!m_check) return ok;
    if (!CheckLayer(frame, page, true)) return false;

    CString colorName;
    DWORD colorValue = 0;
    if (GetColorFromList(colorName, colorValue) == 0) {
        CZamberAttColor color(colorName, colorValue & 0xFF, (colorValue >> 8) & 0xFF, (colorValue >> 16) & 0xFF);
        ok &= CheckColor(frame, page, &color, true);
    }
    CString alias, listName;
    CString answer = GetLineTypeFromList(alias, listName);
    if (answer != "-2" && !(answer == "-1" && listName == "-1")) {
        CZamberAttLineType type = answer == "-1" ? CZamberAttLineType("実線", "実線", "実線")
                                                 : CZamberAttLineType(alias, answer, listName);
        ok &= CheckLineType(frame, page, &type, true);
    }
    double w = GetLineWidthFromList();
    if (w != -1.0) {
        CZamberAttLineWidth width(zamber::fixed(w, 6), w);
        ok &= CheckLineWidth(frame, page, &width, true);
    }
    return ok;
}

bool CZamberCheckItemFrame::Check(const CZamberElement* e) {
    if (!m_check && !m_marginCheck) return true;
    if (!e) return true;
    bool ok = true;
    if (m_check) {
        if (m_pOwner) {
            ok = m_pOwner->GetCheckLayer()->Check(e);
            ok &= m_pOwner->GetCheckLineType()->Check(e);
        }
        uint32_t page = zamber::pageOf(e);
        if (!CheckLayer(e, page, false)) return false;
        if (IsPaper(e)) return true;
        const CZamberAttLayer* tmpl = m_pOwner ? m_pOwner->GetAttLayer(zamber::layerNameOf(e)) : nullptr;
        bool colorOn = !(tmpl && tmpl->IsFreeAttColor());
        bool typeOn = !(tmpl && tmpl->IsFreeAttLineType());
        if (colorOn) {
            CString colorName;
            DWORD colorValue = 0;
            int answer = GetColorFromList(colorName, colorValue);
            if (answer == 0) {
                CZamberAttColor color(colorName, colorValue & 0xFF, (colorValue >> 8) & 0xFF, (colorValue >> 16) & 0xFF);
                ok &= CheckColor(e, page, &color, false);
            } else if (answer == -2 && tmpl && tmpl->GetAttColor()) {
                ok &= CheckColor(e, page, tmpl->GetAttColor(), false);
            }
        }
        if (typeOn) {
            CString alias, listName;
            CString answer = GetLineTypeFromList(alias, listName);
            if (answer == "-2") {
                if (tmpl && tmpl->GetAttLineType()) ok &= CheckLineType(e, page, tmpl->GetAttLineType(), false);
            } else if (!(answer == "-1" && listName == "-1")) {
                CZamberAttLineType type = answer == "-1" ? CZamberAttLineType("実線", "実線", "実線")
                                                         : CZamberAttLineType(alias, answer, listName);
                ok &= CheckLineType(e, page, &type, false);
            }
        }
        double w = GetLineWidthFromList();
        if (w != -1.0) {
            CZamberAttLineWidth width(zamber::fixed(w, 6), w);
            ok &= CheckLineWidth(e, page, &width, false);
        }
    }
    if (m_marginCheck) {
        if (auto* line = zamber::asKind<CZamberElementLines>(e, ZAMBER_ELEMENT_LINES)) ok &= CheckMargin(line);
    }
    return ok;
}
