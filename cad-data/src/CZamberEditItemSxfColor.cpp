#include <zamber/CZamberEditItemSxfColor.h>

#include "ZamberText.h"

CZamberEditItemSxfColor::CZamberEditItemSxfColor() : CZamberEditItem(0x4000012) {}

CZamberEditItemSxfColor::CZamberEditItemSxfColor(const CZamberEditItemSxfColor* src) : CZamberEditItemSxfColor() {
    if (src) *this = *src;
}

CZamberEditItemSxfColor::CZamberEditItemSxfColor(const CZamberEditItemSxfColor& src) : CZamberEditItemSxfColor() {
    *this = src;
}

CZamberEditItemSxfColor::~CZamberEditItemSxfColor() = default;

CZamberEditItemSxfColor& CZamberEditItemSxfColor::operator=(const CZamberEditItemSxfColor& src) {
    CZamberEditItem::operator=(src);
    m_before = src.m_before;
    m_after = src.m_after;
    m_afterColor = src.m_afterColor;
    return *this;
}

CZamberObject* CZamberEditItemSxfColor::Copy() const { return new CZamberEditItemSxfColor(*this); }

void CZamberEditItemSxfColor::Free() {}

bool CZamberEditItemSxfColor::Save(CStdioFile* file) const {
    bool ok = CZamberEditItem::Save(file);
    ok &= SaveItem(file, "21", m_before, "before(string)");
    ok &= SaveItem(file, "22", m_after, "after(string)");
    ok &= SaveItem(file, "23", m_afterColor, "after color(DWORD)");
    ok &= SaveEnd(file);
    return ok;
}

bool CZamberEditItemSxfColor::operator==(const CZamberObject& other) const {
    auto* item = dynamic_cast<const CZamberEditItemSxfColor*>(&other);
    return item && CZamberEditItem::operator==(other) && m_before == item->m_before && m_after == item->m_after;
}

bool CZamberEditItemSxfColor::operator!=(const CZamberObject& other) const { return !operator==(other); }

bool CZamberEditItemSxfColor::Load(CString* items, int) {
    switch (zamber::toInt32(items[0])) {
    case 21: m_before = items[1]; return true;
    case 22: m_after = items[1]; return true;
    case 23: m_afterColor = zamber::toUInt32(items[1]); return true;
    default: return false;
    }
}

void CZamberEditItemSxfColor::Set(CString before, CString after) {
    m_before = before;
    m_after = after;
}
