#include <zamber/CZamberElement.h>

#include <zamber/CZamberDocument.h>

#include "ZamberText.h"

CZamberElement::CZamberElement(uint32_t kind)
    : m_idCheck(true),
      m_oriPtr(0),
      m_basPtr(0),
      m_topPtr(0),
      m_pLayer(nullptr),
      m_pColor(nullptr),
      m_pLineType(nullptr),
      m_pLineWidth(nullptr),
      m_page(-1),
      m_outofPaper(-1),
      m_overLap(-1),
      m_shortVector(-1),
      m_hatch(0),
      m_titleType(0),
      m_jyogaiType(0) {
    m_kind = kind;
}

CZamberElement::~CZamberElement() = default;

CZamberElement& CZamberElement::operator=(const CZamberElement& src) {
    CZamberObject::operator=(src);
    m_idCheck = src.m_idCheck;
    m_oriPtr = src.m_oriPtr;
    m_basPtr = src.m_basPtr;
    m_topPtr = src.m_topPtr;
    m_pLayer = src.m_pLayer;
    m_pColor = src.m_pColor;
    m_pLineType = src.m_pLineType;
    m_pLineWidth = src.m_pLineWidth;
    m_page = src.m_page;
    m_outofPaper = src.m_outofPaper;
    m_overLap = src.m_overLap;
    m_shortVector = src.m_shortVector;
    m_hatch = src.m_hatch;
    m_titleType = src.m_titleType;
    m_jyogaiType = src.m_jyogaiType;
    return *this;
}

void CZamberElement::Free() {}

bool CZamberElement::Load(CStdioFile*) { return true; }

bool CZamberElement::Save(CStdioFile* file) const {
    bool ok = SaveItem(file, "10", m_id, "element index(DWORD)");
    ok &= SaveItem(file, "11", m_kind, "element kind(DWORD)");
    ok &= SaveItem(file, "12", m_page, "element page(long)");
    ok &= SaveItem(file, "13", m_oriPtr, "original pointer(long)");
    ok &= SaveItem(file, "14", zamber::idOrUnknown(m_pLayer),
                   "layer index(DWORD)");
    ok &= SaveItem(file, "15", zamber::idOrUnknown(m_pColor),
                   "color index(DWORD)");
    ok &= SaveItem(file, "16", zamber::idOrUnknown(m_pLineType),
                   "linetype index(DWORD)");
    ok &= SaveItem(file, "17", zamber::idOrUnknown(m_pLineWidth),
                   "linewidth index(DWORD)");
    ok &= SaveItem(file, "18", m_outofPaper, "element outofpaper(long)");
    ok &= SaveItem(file, "19", m_overLap, "element overlap(long)");
    ok &= SaveItem(file, "20", m_shortVector, "element shortvector(long)");
    ok &= SaveItem(file, "8", m_basPtr, "base pointer(long)");
    ok &= SaveItem(file, "28", m_topPtr, "top pointer(long)");
    ok &= SaveItem(file, "27", m_hatch, "element hatch(long)");
    ok &= SaveItem(file, "29", m_jyogaiType, "element Jyogai(long)");
    ok &= SaveItem(file, "30", m_titleType, "element Title(long)");
    return ok;
}

bool CZamberElement::SaveEnd(CStdioFile* file) const { return SaveItem(file, "99", CString(), ""); }

bool CZamberElement::operator==(const CZamberObject& other) const {
    const CZamberElement* e = dynamic_cast<const CZamberElement*>(&other);
    if (!e || m_kind != e->m_kind) return false;
    if (m_idCheck && m_id != e->m_id) return false;
    return m_pDocument == e->m_pDocument && m_pLayer == e->m_pLayer && m_pColor == e->m_pColor &&
           m_pLineType == e->m_pLineType && m_pLineWidth == e->m_pLineWidth && m_page == e->m_page &&
           m_outofPaper == e->m_outofPaper && m_overLap == e->m_overLap && m_shortVector == e->m_shortVector &&
           m_hatch == e->m_hatch && m_titleType == e->m_titleType && m_jyogaiType == e->m_jyogaiType;
}

bool CZamberElement::operator!=(const CZamberObject& other) const { return !operator==(other); }

void CZamberElement::SetDocument(CZamberDocument* document) {
    m_pDocument = document;
    if (!document) return;
    if (m_pLayer) m_pLayer = document->AddAttLayer(m_pLayer);
    if (m_pColor) m_pColor = document->AddAttColor(m_pColor);
    if (m_pLineType) m_pLineType = document->AddAttLineType(m_pLineType);
    if (m_pLineWidth) m_pLineWidth = document->AddAttLineWidth(m_pLineWidth);
}

CZamberObject* CZamberElement::Referenced(uint32_t tableKind, const CString& value) const {
    const CZamberTable* table = m_pDocument ? m_pDocument->GetTable(tableKind) : nullptr;
    return table ? table->GetAtId(zamber::toUInt32(value)) : nullptr;
}

bool CZamberElement::Load(CString* items, int) {
    const CString& value = items[1];
    switch (zamber::toInt32(items[0])) {
    case 8: m_basPtr = zamber::toUInt32(value); break;
    case 12: m_page = zamber::toInt32(value); break;
    case 13: m_oriPtr = zamber::toUInt32(value); break;
    case 14: m_pLayer = dynamic_cast<CZamberAttLayer*>(Referenced(ZAMBER_TABLE_LAYER, value)); break;
    case 15: m_pColor = dynamic_cast<CZamberAttColor*>(Referenced(ZAMBER_TABLE_COLOR, value)); break;
    case 16: m_pLineType = dynamic_cast<CZamberAttLineType*>(Referenced(ZAMBER_TABLE_LINETYPE, value)); break;
    case 17: m_pLineWidth = dynamic_cast<CZamberAttLineWidth*>(Referenced(ZAMBER_TABLE_LINEWIDTH, value)); break;
    case 18: m_outofPaper = zamber::toInt32(value); break;
    case 19: m_overLap = zamber::toInt32(value); break;
    case 20: m_shortVector = zamber::toInt32(value); break;
    case 27: m_hatch = zamber::toInt32(value); break;
    case 28: m_topPtr = zamber::toUInt32(value); break;
    case 29: m_jyogaiType = zamber::toInt32(value); break;
    case 30: m_titleType = zamber::toInt32(value); break;
    default: return false;
    }
    return true;
}
