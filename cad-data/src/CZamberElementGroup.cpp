#include <zamber/CZamberElementGroup.h>

#include "ZamberText.h"

CZamberElementGroup::CZamberElementGroup() : CZamberElement(ZAMBER_ELEMENT_GROUP), m_sxfUsedLayer(true) {}

CZamberElementGroup::CZamberElementGroup(const CZamberElementGroup* src) : CZamberElementGroup() {
    if (src) *this = *src;
}

CZamberElementGroup::CZamberElementGroup(const CZamberElementGroup& src) : CZamberElementGroup() { *this = src; }

CZamberElementGroup::~CZamberElementGroup() = default;

CZamberElementGroup& CZamberElementGroup::operator=(const CZamberElementGroup& src) {
    CZamberElement::operator=(src);
    m_sxfUsedLayer = src.m_sxfUsedLayer;
    return *this;
}

CZamberObject* CZamberElementGroup::Copy() const { return new CZamberElementGroup(*this); }

bool CZamberElementGroup::Save(CStdioFile* file) const {
    bool ok = CZamberElement::Save(file);
    ok &= SaveItem(file, "32", static_cast<uint32_t>(m_sxfUsedLayer ? 1 : 0), "SXF used layer(BOOL)");
    ok &= SaveEnd(file);
    return ok;
}

bool CZamberElementGroup::operator==(const CZamberObject& other) const {
    const CZamberElementGroup* g = dynamic_cast<const CZamberElementGroup*>(&other);
    return g && CZamberElement::operator==(other) && m_sxfUsedLayer == g->m_sxfUsedLayer;
}

bool CZamberElementGroup::operator!=(const CZamberObject& other) const { return !operator==(other); }

bool CZamberElementGroup::Load(CString* items, int) {
    if (zamber::toInt32(items[0]) != 32) return false;
    m_sxfUsedLayer = items[1] == "1";
    return true;
}
