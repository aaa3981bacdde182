#include <zamber/CZamberRedItem.h>

#include "ZamberText.h"

CZamberRedItem::CZamberRedItem() { m_kind = 0x400FFFF; }

CZamberRedItem::CZamberRedItem(const CZamberRedItem* src) : CZamberRedItem() {
    if (src) *this = *src;
}

CZamberRedItem::CZamberRedItem(const CZamberRedItem& src) : CZamberRedItem() { *this = src; }

CZamberRedItem::~CZamberRedItem() = default;

CZamberRedItem& CZamberRedItem::operator=(const CZamberRedItem& src) {
    CZamberObject::operator=(src);
    m_before = src.m_before;
    m_after = src.m_after;
    return *this;
}

CZamberObject* CZamberRedItem::Copy() const { return new CZamberRedItem(*this); }

void CZamberRedItem::Free() {
    m_before.Empty();
    m_after.Empty();
}

bool CZamberRedItem::Load(CStdioFile*) { return true; }

bool CZamberRedItem::Save(CStdioFile* file) const {
    bool ok = SaveItem(file, "10", m_id, "id(DWORD)");
    ok &= SaveItem(file, "11", m_before, "before(string)");
    ok &= SaveItem(file, "12", m_after, "after(string)");
    ok &= SaveItem(file, "99", CString(), "");
    return ok;
}

bool CZamberRedItem::operator==(const CZamberObject& other) const {
    const CZamberRedItem* item = dynamic_cast<const CZamberRedItem*>(&other);
    return item && m_kind == item->m_kind && m_before == item->m_before && m_after == item->m_after;
}

bool CZamberRedItem::operator!=(const CZamberObject& other) const { return !operator==(other); }

bool CZamberRedItem::Load(CString* items, int) {
    switch (zamber::toInt32(items[0])) {
    case 10:
    case 99: return true;
    case 11: m_before = items[1]; return true;
    case 12: m_after = items[1]; return true;
    default: return false;
    }
}

void CZamberRedItem::Set(const CString& before, const CString& after) {
    m_before = before;
    m_after = after;
}
