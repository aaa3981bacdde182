#include <zamber/CZamberElementRefer.h>

#include "ZamberText.h"

CZamberElementRefer::CZamberElementRefer()
    : CZamberElement(ZAMBER_ELEMENT_REFER), m_useReferAttribute(true), m_sxfUsedLayer(true), m_checkColor(true) {}

CZamberElementRefer::CZamberElementRefer(const CZamberElementRefer* src) : CZamberElementRefer() {
    if (src) *this = *src;
}

CZamberElementRefer::CZamberElementRefer(const CZamberElementRefer& src) : CZamberElementRefer() { *this = src; }

CZamberElementRefer::~CZamberElementRefer() = default;

CZamberElementRefer& CZamberElementRefer::operator=(const CZamberElementRefer& src) {
    CZamberElement::operator=(src);
    m_useReferAttribute = src.m_useReferAttribute;
    m_sxfUsedLayer = src.m_sxfUsedLayer;
    m_checkColor = src.m_checkColor;
    return *this;
}

CZamberObject* CZamberElementRefer::Copy() const { return new CZamberElementRefer(*this); }

bool CZamberElementRefer::Save(CStdioFile* file) const {
    bool ok = CZamberElement::Save(file);
    ok &= SaveItem(file, "31", static_cast<uint32_t>(m_useReferAttribute ? 1 : 0), "use refer attribute(BOOL)");
    ok &= SaveItem(file, "32", static_cast<uint32_t>(m_sxfUsedLayer ? 1 : 0), "SXF used layer(BOOL)");
    ok &= SaveItem(file, "33", static_cast<uint32_t>(m_checkColor ? 1 : 0), "check color(BOOL)");
    ok &= SaveEnd(file);
    return ok;
}

bool CZamberElementRefer::operator==(const CZamberObject& other) const {
    const CZamberElementRefer* r = dynamic_cast<const CZamberElementRefer*>(&other);
    return r && CZamberElement::operator==(other) && m_useReferAttribute == r->m_useReferAttribute &&
           m_sxfUsedLayer == r->m_sxfUsedLayer && m_checkColor == r->m_checkColor;
}

bool CZamberElementRefer::operator!=(const CZamberObject& other) const { return !operator==(other); }

bool CZamberElementRefer::Load(CString* items, int) {
    const CString& value = items[1];
    switch (zamber::toInt32(items[0])) {
    case 31: m_useReferAttribute = value == "1"; break;
    case 32: m_sxfUsedLayer = value == "1"; break;
    case 33: m_checkColor = value == "1"; break;
    default: return false;
    }
    return true;
}
