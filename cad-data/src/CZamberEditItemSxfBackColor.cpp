#include <zamber/CZamberEditItemSxfBackColor.h>

#include "ZamberText.h"

CZamberEditItemSxfBackColor::CZamberEditItemSxfBackColor() : CZamberEditItem(0x4000010) {}

CZamberEditItemSxfBackColor::CZamberEditItemSxfBackColor(const CZamberEditItemSxfBackColor* src)
    : CZamberEditItemSxfBackColor() {
    if (src) *this = *src;
}

CZamberEditItemSxfBackColor::CZamberEditItemSxfBackColor(const CZamberEditItemSxfBackColor& src)
    : CZamberEditItemSxfBackColor() {
    *this = src;
}

CZamberEditItemSxfBackColor::~CZamberEditItemSxfBackColor() = default;

CZamberEditItemSxfBackColor& CZamberEditItemSxfBackColor::operator=(const CZamberEditItemSxfBackColor& src) {
    CZamberEditItem::operator=(src);
    m_before = src.m_before;
    m_after = src.m_after;
    m_afterName = src.m_afterName;
    return *this;
}

CZamberObject* CZamberEditItemSxfBackColor::Copy() const { return new CZamberEditItemSxfBackColor(*this); }

void CZamberEditItemSxfBackColor::Free() {}

bool CZamberEditItemSxfBackColor::Save(CStdioFile* file) const {
    bool ok = CZamberEditItem::Save(file);
    ok &= SaveItem(file, "21", m_before, "before(long)");
    ok &= SaveItem(file, "22", m_after, "after(long)");
    ok &= SaveItem(file, "23", m_afterName, "after(string)");
    ok &= SaveEnd(file);
    return ok;
}

bool CZamberEditItemSxfBackColor::operator==(const CZamberObject& other) const {
    auto* item = dynamic_cast<const CZamberEditItemSxfBackColor*>(&other);
    return item && CZamberEditItem::operator==(other) && m_before == item->m_before && m_after == item->m_after;
}

bool CZamberEditItemSxfBackColor::operator!=(const CZamberObject& other) const { return !operator==(other); }

bool CZamberEditItemSxfBackColor::Load(CString* items, int) {
    switch (zamber::toInt32(items[0])) {
    case 21: m_before = zamber::toInt32(items[1]); return true;
    case 22: m_after = zamber::toInt32(items[1]); return true;
    case 23: m_afterName = items[1]; return true;
    default: return false;
    }
}

void CZamberEditItemSxfBackColor::Set(int32_t before, int32_t after) {
    m_before = before;
    m_after = after;
}
