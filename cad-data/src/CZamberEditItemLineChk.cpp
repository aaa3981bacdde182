#include <zamber/CZamberEditItemLineChk.h>

#include "ZamberText.h"

CZamberEditItemLineChk::CZamberEditItemLineChk() : CZamberEditItemPair(0x400000B) {}

CZamberEditItemLineChk::CZamberEditItemLineChk(const CZamberEditItemLineChk* src) : CZamberEditItemLineChk() {
    if (src) *this = *src;
}

CZamberEditItemLineChk::CZamberEditItemLineChk(const CZamberEditItemLineChk& src) : CZamberEditItemLineChk() {
    *this = src;
}

CZamberEditItemLineChk::~CZamberEditItemLineChk() = default;

CZamberEditItemLineChk& CZamberEditItemLineChk::operator=(const CZamberEditItemLineChk& src) {
    CZamberEditItemPair::operator=(src);
    m_type = src.m_type;
    return *this;
}

CZamberObject* CZamberEditItemLineChk::Copy() const { return new CZamberEditItemLineChk(*this); }

void CZamberEditItemLineChk::Free() {
    CZamberEditItemPair::Free();
    m_type.Empty();
}

bool CZamberEditItemLineChk::Save(CStdioFile* file) const {
    bool ok = CZamberEditItem::Save(file);
    ok &= SavePair(file);
    ok &= SaveItem(file, "23", m_type, "type(string)");
    ok &= SaveEnd(file);
    return ok;
}

bool CZamberEditItemLineChk::operator==(const CZamberObject& other) const {
    auto* item = dynamic_cast<const CZamberEditItemLineChk*>(&other);
    return item && CZamberEditItemPair::operator==(other) && m_type == item->m_type;
}

bool CZamberEditItemLineChk::operator!=(const CZamberObject& other) const { return !operator==(other); }

bool CZamberEditItemLineChk::Load(CString* items, int count) {
    if (zamber::toInt32(items[0]) != 23) return CZamberEditItemPair::Load(items, count);
    m_type = items[1];
    return true;
}
