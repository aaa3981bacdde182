#include <zamber/CZamberAttLineWidth.h>

#include <zamber/ZamberLimit.h>

#include "ZamberText.h"

#include <cmath>

CZamberAttLineWidth::CZamberAttLineWidth(const CString& name, double width) : CZamberAtt(name), m_width(0) {
    m_kind = ZAMBER_ATT_LINEWIDTH;
    SetWidth(width);
}

CZamberAttLineWidth::CZamberAttLineWidth(const CZamberAttLineWidth* src) : CZamberAttLineWidth() {
    if (src) *this = *src;
}

CZamberAttLineWidth::CZamberAttLineWidth(const CZamberAttLineWidth& src) : CZamberAttLineWidth() { *this = src; }

CZamberAttLineWidth::~CZamberAttLineWidth() = default;

CZamberAttLineWidth& CZamberAttLineWidth::operator=(const CZamberAttLineWidth& src) {
    CZamberAtt::operator=(src);
    m_width = src.m_width;
    return *this;
}

CZamberObject* CZamberAttLineWidth::Copy() const { return new CZamberAttLineWidth(*this); }

void CZamberAttLineWidth::Free() {}

void CZamberAttLineWidth::SetWidth(double width) {
    m_width = width;
    m_name = zamber::formatSizeName(width, GetLimitLineWidth());
}

bool CZamberAttLineWidth::Load(CString* items, int) {
    switch (zamber::toInt32(items[0])) {
    case 11: m_name = items[1]; break;
    case 12: SetWidth(zamber::toDouble(items[1])); break;
    default: break;
    }
    return true;
}

bool CZamberAttLineWidth::Save(CStdioFile* file) const {
    bool ok = CZamberAtt::Save(file);
    ok &= SaveItem(file, "12", m_width, "line width(double)");
    ok &= SaveEnd(file);
    return ok;
}

bool CZamberAttLineWidth::operator==(const CZamberObject& other) const {
    const CZamberAttLineWidth* w = dynamic_cast<const CZamberAttLineWidth*>(&other);
    return w && CZamberAtt::operator==(other) && std::fabs(m_width - w->m_width) <= 0.09 * GetLimitLineWidth();
}

bool CZamberAttLineWidth::operator!=(const CZamberObject& other) const { return !operator==(other); }
