#include <zamber/CZamberEditItemSxfTextLayout.h>

#include "ZamberText.h"

CZamberEditItemSxfTextLayout::CZamberEditItemSxfTextLayout() : CZamberEditItem(0x4000011) {}

CZamberEditItemSxfTextLayout::CZamberEditItemSxfTextLayout(const CZamberEditItemSxfTextLayout* src)
    : CZamberEditItemSxfTextLayout() {
    if (src) *this = *src;
}

CZamberEditItemSxfTextLayout::CZamberEditItemSxfTextLayout(const CZamberEditItemSxfTextLayout& src)
    : CZamberEditItemSxfTextLayout() {
    *this = src;
}

CZamberEditItemSxfTextLayout::~CZamberEditItemSxfTextLayout() = default;

CZamberEditItemSxfTextLayout& CZamberEditItemSxfTextLayout::operator=(const CZamberEditItemSxfTextLayout& src) {
    CZamberEditItem::operator=(src);
    m_before = src.m_before;
    m_after = src.m_after;
    return *this;
}

CZamberObject* CZamberEditItemSxfTextLayout::Copy() const { return new CZamberEditItemSxfTextLayout(*this); }

void CZamberEditItemSxfTextLayout::Free() {}

bool CZamberEditItemSxfTextLayout::Save(CStdioFile* file) const {
    bool ok = CZamberEditItem::Save(file);
    ok &= SaveItem(file, "21", static_cast<int32_t>(m_before), "before(int)");
    ok &= SaveItem(file, "22", static_cast<int32_t>(m_after), "after(int)");
    ok &= SaveEnd(file);
    return ok;
}

bool CZamberEditItemSxfTextLayout::operator==(const CZamberObject& other) const {
    auto* item = dynamic_cast<const CZamberEditItemSxfTextLayout*>(&other);
    return item && CZamberEditItem::operator==(other) && m_before == item->m_before && m_after == item->m_after;
}

bool CZamberEditItemSxfTextLayout::operator!=(const CZamberObject& other) const { return !operator==(other); }

bool CZamberEditItemSxfTextLayout::Load(CString* items, int) {
    switch (zamber::toInt32(items[0])) {
    case 21: m_before = zamber::toInt32(items[1]); return true;
    case 22: m_after = zamber::toInt32(items[1]); return true;
    default: return false;
    }
}

void CZamberEditItemSxfTextLayout::Set(int before, int after) {
    m_before = before;
    m_after = after;
}
