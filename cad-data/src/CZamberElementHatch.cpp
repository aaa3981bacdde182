#include <zamber/CZamberElementHatch.h>

#include <zamber/CZamberDocument.h>
#include <zamber/CZamberElementNormal.h>

#include "ZamberText.h"

CZamberElementHatch::CZamberElementHatch()
    : CZamberElement(ZAMBER_ELEMENT_HATCH), m_checkColor(true), m_checkLineType(false), m_checkLineWidth(false) {
    for (auto& table : m_tables) table = std::make_unique<CZamberTableElement>();
}

CZamberElementHatch::CZamberElementHatch(const CZamberElementHatch* src) : CZamberElementHatch() {
    if (src) *this = *src;
}

CZamberElementHatch::CZamberElementHatch(const CZamberElementHatch& src) : CZamberElementHatch() { *this = src; }

CZamberElementHatch::~CZamberElementHatch() = default;

CZamberElementHatch& CZamberElementHatch::operator=(const CZamberElementHatch& src) {
    if (&src == this) return *this;
    CZamberElement::operator=(src);
    for (int i = 0; i < 3; ++i) *m_tables[i] = *src.m_tables[i];
    m_checkColor = src.m_checkColor;
    m_checkLineType = src.m_checkLineType;
    m_checkLineWidth = src.m_checkLineWidth;
    return *this;
}

CZamberObject* CZamberElementHatch::Copy() const { return new CZamberElementHatch(*this); }

void CZamberElementHatch::Free() {
    for (auto& table : m_tables) table->Free();
}

CZamberTableElement* CZamberElementHatch::GetTable(int subKind) const {
    return subKind >= 0 && subKind < 3 ? m_tables[subKind].get() : nullptr;
}

bool CZamberElementHatch::SaveSubAtt(CStdioFile* file, ZamberHatchAttSubKind subKind) const {
    const CZamberTableElement* table = GetTable(subKind);
    if (!table) return false;
    bool ok = true;
    for (POSITION pos = table->GetHeadPosition(); pos;) {
        const CZamberElement* sub = dynamic_cast<const CZamberElement*>(table->GetNext(pos));
        if (!sub) continue;
        ok &= SaveItem(file, "1", sub->GetId(), "sub att index(DWORD)");
        ok &= SaveItem(file, "2", zamber::idOrUnknown(sub->GetAttColor()), "color index(DWORD)");
        ok &= SaveItem(file, "3", zamber::idOrUnknown(sub->GetAttLineType()), "linetype index(DWORD)");
        ok &= SaveItem(file, "4", zamber::idOrUnknown(sub->GetAttLineWidth()), "linewidth index(DWORD)");
        ok &= SaveItem(file, "9", CString("end"), "");
    }
    return ok;
}

bool CZamberElementHatch::Save(CStdioFile* file) const {
    static const struct {
        ZamberHatchAttSubKind kind;
        const char* open;
        const char* openValue;
        const char* close;
    } sections[3] = {{ZAMBER_HATCH_OUTFRAME, "51", "sub att outframe", "59"},
                     {ZAMBER_HATCH_INFRAMES, "61", "sub att inframes", "69"},
                     {ZAMBER_HATCH_LINES, "71", "sub att lines", "79"}};
    bool ok = CZamberElement::Save(file);
    ok &= SaveItem(file, "41", static_cast<uint32_t>(m_checkColor ? 1 : 0), "check color(BOOL)");
    ok &= SaveItem(file, "42", static_cast<uint32_t>(m_checkLineType ? 1 : 0), "check linetype(BOOL)");
    ok &= SaveItem(file, "43", static_cast<uint32_t>(m_checkLineWidth ? 1 : 0), "check linewidth(BOOL)");
    for (const auto& s : sections) {
        ok &= SaveItem(file, s.open, CString(s.openValue), "");
        ok &= SaveSubAtt(file, s.kind);
        ok &= SaveItem(file, s.close, CString("sub att"), "");
    }
    ok &= SaveEnd(file);
    return ok;
}

bool CZamberElementHatch::operator==(const CZamberObject& other) const {
    const CZamberElementHatch* h = dynamic_cast<const CZamberElementHatch*>(&other);
    return h && CZamberElement::operator==(other) && m_checkColor == h->m_checkColor &&
           m_checkLineType == h->m_checkLineType && m_checkLineWidth == h->m_checkLineWidth;
}

bool CZamberElementHatch::operator!=(const CZamberObject& other) const { return !operator==(other); }

void CZamberElementHatch::SetDocument(CZamberDocument* document) {
    CZamberElement::SetDocument(document);
    if (!document) return;
    for (auto& table : m_tables)
        for (POSITION pos = table->GetHeadPosition(); pos;) table->GetNext(pos)->SetDocument(document);
}

bool CZamberElementHatch::Load(CString* items, int) {
    const CString& value = items[1];
    switch (zamber::toInt32(items[0])) {
    case 41: m_checkColor = value == "1"; break;
    case 42: m_checkLineType = value == "1"; break;
    case 43: m_checkLineWidth = value == "1"; break;
    case 51: m_pLoadTable = m_tables[ZAMBER_HATCH_OUTFRAME].get(); break;
    case 61: m_pLoadTable = m_tables[ZAMBER_HATCH_INFRAMES].get(); break;
    case 71: m_pLoadTable = m_tables[ZAMBER_HATCH_LINES].get(); break;
    case 59:
    case 69:
    case 79: m_pLoadTable = nullptr; break;
    case 1: break;
    case 2: m_pLoadColor = dynamic_cast<CZamberAttColor*>(Referenced(ZAMBER_TABLE_COLOR, value)); break;
    case 3: m_pLoadLineType = dynamic_cast<CZamberAttLineType*>(Referenced(ZAMBER_TABLE_LINETYPE, value)); break;
    case 4: m_pLoadLineWidth = dynamic_cast<CZamberAttLineWidth*>(Referenced(ZAMBER_TABLE_LINEWIDTH, value)); break;
    case 9:
        if (m_pLoadTable) {
            CZamberElementNormal sub;
            sub.SetPage(m_page);
            sub.SetOriPtr(m_oriPtr);
            sub.SetBasPtr(m_basPtr);
            sub.SetTopPtr(m_topPtr);
            sub.SetHatchElem(m_hatch);
            sub.SetJyogaiType(m_jyogaiType);
            sub.SetAttLayer(m_pLayer);
            sub.SetAttColor(m_pLoadColor);
            sub.SetAttLineType(m_pLoadLineType);
            sub.SetAttLineWidth(m_pLoadLineWidth);
            m_pLoadTable->Add(&sub, m_pDocument);
        }
        break;
    default: return false;
    }
    return true;
}
