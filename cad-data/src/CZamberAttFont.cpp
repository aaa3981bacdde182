#include <zamber/CZamberAttFont.h>

#include "ZamberText.h"

CZamberAttFont::CZamberAttFont(const CString& name, const CString& dspName) : CZamberAtt(name), m_dspName(dspName) {
    m_kind = ZAMBER_ATT_FONT;
}

CZamberAttFont::CZamberAttFont(const CZamberAttFont* src) : CZamberAttFont() {
    if (src) *this = *src;
}

CZamberAttFont::CZamberAttFont(const CZamberAttFont& src) : CZamberAttFont() { *this = src; }

CZamberAttFont::~CZamberAttFont() = default;

CZamberAttFont& CZamberAttFont::operator=(const CZamberAttFont& src) {
    CZamberAtt::operator=(src);
    m_dspName = src.m_dspName;
    return *this;
}

CZamberObject* CZamberAttFont::Copy() const { return new CZamberAttFont(*this); }

void CZamberAttFont::Free() {}

bool CZamberAttFont::Load(CString* items, int) {
    switch (zamber::toInt32(items[0])) {
    case 10: return true;
    case 11: m_name = items[1]; return true;
    case 12: m_dspName = items[1]; return true;
    default: return false;
    }
}

bool CZamberAttFont::Save(CStdioFile* file) const {
    bool ok = CZamberAtt::Save(file);
    ok &= SaveItem(file, "12", m_dspName, "display name (string)");
    ok &= SaveEnd(file);
    return ok;
}
