#include <zamber/CZamberEditItemSizePair.h>

#include "ZamberText.h"

CZamberEditItemSizePair::CZamberEditItemSizePair(uint32_t kind) : CZamberEditItem(kind) {}

CZamberEditItemSizePair::~CZamberEditItemSizePair() = default;

CZamberEditItemSizePair& CZamberEditItemSizePair::operator=(const CZamberEditItemSizePair& src) {
    CZamberEditItem::operator=(src);
    m_before = src.m_before;
    m_after = src.m_after;
    return *this;
}

void CZamberEditItemSizePair::Free() {}

bool CZamberEditItemSizePair::Save(CStdioFile* file) const {
    bool ok = CZamberEditItem::Save(file);
    ok &= SaveItem(file, "21", m_before, "before(double)");
    ok &= SaveItem(file, "22", m_after, "after(double)");
    ok &= SaveEnd(file);
    return ok;
}

bool CZamberEditItemSizePair::operator==(const CZamberObject& other) const {
    auto* item = dynamic_cast<const CZamberEditItemSizePair*>(&other);
    return item && CZamberEditItem::operator==(other) && m_before == item->m_before && m_after == item->m_after;
}

bool CZamberEditItemSizePair::operator!=(const CZamberObject& other) const { return !operator==(other); }

bool CZamberEditItemSizePair::Load(CString* items, int) {
    switch (zamber::toInt32(items[0])) {
    case 21: m_before = zamber::toDouble(items[1]); return true;
    case 22: m_after = zamber::toDouble(items[1]); return true;
    default: return false;
    }
}

void CZamberEditItemSizePair::Set(double before, double after) {
    m_before = before;
    m_after = after;
}
