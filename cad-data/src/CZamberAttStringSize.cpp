#include <zamber/CZamberAttStringSize.h>

#include <zamber/ZamberLimit.h>

#include "ZamberText.h"

#include <cmath>

CZamberAttStringSize::CZamberAttStringSize(const CString& name, double height) : CZamberAtt(name), m_height(0) {
    m_kind = ZAMBER_ATT_STRINGSIZE;
    SetHeight(height);
}

CZamberAttStringSize::CZamberAttStringSize(const CZamberAttStringSize* src) : CZamberAttStringSize() {
    if (src) *this = *src;
}

CZamberAttStringSize::CZamberAttStringSize(const CZamberAttStringSize& src) : CZamberAttStringSize() { *this = src; }

CZamberAttStringSize::~CZamberAttStringSize() = default;

CZamberAttStringSize& CZamberAttStringSize::operator=(const CZamberAttStringSize& src) {
    CZamberAtt::operator=(src);
    m_height = src.m_height;
    return *this;
}

CZamberObject* CZamberAttStringSize::Copy() const { return new CZamberAttStringSize(*this); }

void CZamberAttStringSize::Free() {}

void CZamberAttStringSize::SetHeight(double height) {
    m_height = height;
    double limit = GetLimitStringSize();
    m_name = zamber::formatSizeName(height + 0.045 * limit, limit);
}

bool CZamberAttStringSize::Load(CString* items, int) {
    switch (zamber::toInt32(items[0])) {
    case 11: m_name = items[1]; break;
    case 12: SetHeight(zamber::toDouble(items[1])); break;
    default: break;
    }
    return true;
}

bool CZamberAttStringSize::Save(CStdioFile* file) const {
    bool ok = CZamberAtt::Save(file);
    ok &= SaveItem(file, "12", m_height, "string height(double)");
    ok &= SaveEnd(file);
    return ok;
}

bool CZamberAttStringSize::operator==(const CZamberObject& other) const {
    const CZamberAttStringSize* s = dynamic_cast<const CZamberAttStringSize*>(&other);
    return s && CZamberAtt::operator==(other) && std::fabs(m_height - s->m_height) <= 0.045 * GetLimitStringSize();
}

bool CZamberAttStringSize::operator!=(const CZamberObject& other) const { return !operator==(other); }
