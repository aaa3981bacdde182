#include <zamber/CZamberEditItemPair.h>

#include "ZamberText.h"

CZamberEditItemPair::CZamberEditItemPair(uint32_t kind) : CZamberEditItem(kind) {}

CZamberEditItemPair::~CZamberEditItemPair() = default;

CZamberEditItemPair& CZamberEditItemPair::operator=(const CZamberEditItemPair& src) {
    CZamberEditItem::operator=(src);
    m_before = src.m_before;
    m_after = src.m_after;
    return *this;
}

void CZamberEditItemPair::Free() {
    m_before.Empty();
    m_after.Empty();
}

bool CZamberEditItemPair::SavePair(CStdioFile* file) const {
    bool ok = SaveItem(file, "21", m_before, "before(string)");
    ok &= SaveItem(file, "22", m_after, "after(string)");
    return ok;
}

bool CZamberEditItemPair::Save(CStdioFile* file) const {
    bool ok = CZamberEditItem::Save(file);
    ok &= SavePair(file);
    ok &= SaveEnd(file);
    return ok;
}

bool CZamberEditItemPair::operator==(const CZamberObject& other) const {
    auto* pair = dynamic_cast<const CZamberEditItemPair*>(&other);
    return pair && CZamberEditItem::operator==(other) && m_before == pair->m_before && m_after == pair->m_after;
}

bool CZamberEditItemPair::operator!=(const CZamberObject& other) const { return !operator==(other); }

bool CZamberEditItemPair::Load(CString* items, int) {
    switch (zamber::toInt32(items[0])) {
    case 10: return true;
    case 21: m_before = items[1]; return true;
    case 22: m_after = items[1]; return true;
    default: return false;
    }
}

void CZamberEditItemPair::Set(const CString& before, const CString& after) {
    m_before = before;
    m_after = after;
}
