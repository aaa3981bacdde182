#include <zamber/CZamberEditItemSxfShortVector.h>

#include "ZamberText.h"

CZamberEditItemSxfShortVector::CZamberEditItemSxfShortVector() : CZamberEditItem(0x400000F) {}

CZamberEditItemSxfShortVector::CZamberEditItemSxfShortVector(const CZamberEditItemSxfShortVector* src)
    : CZamberEditItemSxfShortVector() {
    if (src) *this = *src;
}

CZamberEditItemSxfShortVector::CZamberEditItemSxfShortVector(const CZamberEditItemSxfShortVector& src)
    : CZamberEditItemSxfShortVector() {
    *this = src;
}

CZamberEditItemSxfShortVector::~CZamberEditItemSxfShortVector() = default;

CZamberEditItemSxfShortVector& CZamberEditItemSxfShortVector::operator=(const CZamberEditItemSxfShortVector& src) {
    CZamberEditItem::operator=(src);
    m_elemDelSw = src.m_elemDelSw;
    return *this;
}

CZamberObject* CZamberEditItemSxfShortVector::Copy() const { return new CZamberEditItemSxfShortVector(*this); }

void CZamberEditItemSxfShortVector::Free() {}

bool CZamberEditItemSxfShortVector::Save(CStdioFile* file) const {
    bool ok = CZamberEditItem::Save(file);
    ok &= SaveItem(file, "31", static_cast<uint32_t>(m_elemDelSw ? 1 : 0), "elementDel sw(dword)");
    ok &= SaveEnd(file);
    return ok;
}

bool CZamberEditItemSxfShortVector::Load(CString* items, int) {
    if (zamber::toInt32(items[0]) != 31) return false;
    m_elemDelSw = items[1] == "1";
    return true;
}
