#include <zamber/CZamberAttColor.h>

#include "ZamberText.h"

CZamberAttColor::CZamberAttColor(const CString& name, BYTE red, BYTE green, BYTE blue)
    : CZamberAtt(name), m_red(red), m_green(green), m_blue(blue) {
    m_kind = ZAMBER_ATT_COLOR;
}

CZamberAttColor::CZamberAttColor(const CZamberAttColor* src) : CZamberAttColor() {
    if (src) *this = *src;
}

CZamberAttColor::CZamberAttColor(const CZamberAttColor& src) : CZamberAttColor() { *this = src; }

CZamberAttColor::~CZamberAttColor() = default;

CZamberAttColor& CZamberAttColor::operator=(const CZamberAttColor& src) {
    CZamberAtt::operator=(src);
    m_red = src.m_red;
    m_green = src.m_green;
    m_blue = src.m_blue;
    return *this;
}

CZamberObject* CZamberAttColor::Copy() const { return new CZamberAttColor(*this); }

void CZamberAttColor::Free() {}

bool CZamberAttColor::Load(CString* items, int) {
    switch (zamber::toInt32(items[0])) {
    case 11: m_name = items[1]; break;
    case 12: m_red = static_cast<BYTE>(zamber::toInt32(items[1])); break;
    case 13: m_green = static_cast<BYTE>(zamber::toInt32(items[1])); break;
    case 14: m_blue = static_cast<BYTE>(zamber::toInt32(items[1])); break;
    default: break;
    }
    return true;
}

bool CZamberAttColor::Save(CStdioFile* file) const {
    bool ok = CZamberAtt::Save(file);
    ok &= SaveItem(file, "12", static_cast<uint32_t>(m_red), "red(BYTE)");
    ok &= SaveItem(file, "13", static_cast<uint32_t>(m_green), "green(BYTE)");
    ok &= SaveItem(file, "14", static_cast<uint32_t>(m_blue), "blue(BYTE)");
    ok &= SaveEnd(file);
    return ok;
}

bool CZamberAttColor::operator==(const CZamberObject& other) const {
    const CZamberAttColor* c = dynamic_cast<const CZamberAttColor*>(&other);
    return c && CZamberAtt::operator==(other) && m_red == c->m_red && m_green == c->m_green && m_blue == c->m_blue;
}

bool CZamberAttColor::operator!=(const CZamberObject& other) const {
    const CZamberAttColor* c = dynamic_cast<const CZamberAttColor*>(&other);
    return !c || m_kind != c->m_kind || m_red != c->m_red || m_green != c->m_green || m_blue != c->m_blue;
}

void CZamberAttColor::SetColor(BYTE red, BYTE green, BYTE blue) {
    m_red = red;
    m_green = green;
    m_blue = blue;
}

void CZamberAttColor::GetColor(BYTE& red, BYTE& green, BYTE& blue) const {
    red = m_red;
    green = m_green;
    blue = m_blue;
}
