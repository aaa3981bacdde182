#include <zamber/CZamberResultItemLineChk.h>

CZamberResultItemLineChk::CZamberResultItemLineChk() { m_kind = 0x200000B; }

CZamberResultItemLineChk::CZamberResultItemLineChk(const CZamberResultItemLineChk* src) : CZamberResultItemLineChk() {
    if (src) *this = *src;
}

CZamberResultItemLineChk::CZamberResultItemLineChk(const CZamberResultItemLineChk& src)
    : CZamberResultItemLineChk() {
    *this = src;
}

CZamberResultItemLineChk::~CZamberResultItemLineChk() = default;

CZamberResultItemLineChk& CZamberResultItemLineChk::operator=(const CZamberResultItemLineChk& src) {
    CZamberResultItem::operator=(src);
    return *this;
}

CZamberObject* CZamberResultItemLineChk::Copy() const { return new CZamberResultItemLineChk(*this); }

void CZamberResultItemLineChk::SetSunpo(CZamberElement* element) { SetSunpo(element, 0); }

void CZamberResultItemLineChk::SetSunpo(CZamberElement* element, int n) {
    CZamberResultItem::Set(element);
    Compose(n == 1 ? 2135 : n == 2 ? 2136 : n == 3 ? 2142 : 2126);
}

void CZamberResultItemLineChk::SetHikidashi(CZamberElement* element) { SetHikidashi(element, 0); }

void CZamberResultItemLineChk::SetHikidashi(CZamberElement* element, int n) {
    CZamberResultItem::Set(element);
    Compose(n == 1 ? 2137 : n == 2 ? 2138 : n == 3 ? 2143 : 2127);
}
