#include <zamber/CZamberAttLineType.h>

#include "ZamberText.h"

CZamberAttLineType::CZamberAttLineType(const CString& name, const CString& oriName, const CString& sxfName)
    : CZamberAtt(name), m_oriName(oriName), m_sxfName(sxfName) {
    m_kind = ZAMBER_ATT_LINETYPE;
}

CZamberAttLineType::CZamberAttLineType(const CZamberAttLineType* src) : CZamberAttLineType() {
    if (src) *this = *src;
}

CZamberAttLineType::CZamberAttLineType(const CZamberAttLineType& src) : CZamberAttLineType() { *this = src; }

CZamberAttLineType::~CZamberAttLineType() = default;

CZamberAttLineType& CZamberAttLineType::operator=(const CZamberAttLineType& src) {
    CZamberAtt::operator=(src);
    m_oriName = src.m_oriName;
    m_sxfName = src.m_sxfName;
    return *this;
}

CZamberObject* CZamberAttLineType::Copy() const { return new CZamberAttLineType(*this); }

void CZamberAttLineType::Free() {}

bool CZamberAttLineType::Load(CString* items, int) {
    switch (zamber::toInt32(items[0])) {
    case 11: m_name = items[1]; break;
    case 12: m_oriName = items[1]; break;
    case 13: m_sxfName = items[1]; break;
    default: break;
    }
    return true;
}

bool CZamberAttLineType::Save(CStdioFile* file) const {
    bool ok = CZamberAtt::Save(file);
    ok &= SaveItem(file, "12", m_oriName, "original name (string)");
    ok &= SaveItem(file, "13", m_sxfName, "sxf name (string)");
    ok &= SaveEnd(file);
    return ok;
}

bool CZamberAttLineType::operator==(const CZamberObject& other) const {
    const CZamberAttLineType* t = dynamic_cast<const CZamberAttLineType*>(&other);
    return t && m_oriName == t->m_oriName && m_sxfName == t->m_sxfName;
}

bool CZamberAttLineType::operator!=(const CZamberObject& other) const { return !operator==(other); }
