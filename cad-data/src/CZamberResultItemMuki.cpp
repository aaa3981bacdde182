#include <zamber/CZamberResultItemMuki.h>

CZamberResultItemMuki::CZamberResultItemMuki() { m_kind = 0x2000013; }

CZamberResultItemMuki::CZamberResultItemMuki(const CZamberResultItemMuki* src) : CZamberResultItemMuki() {
    if (src) *this = *src;
}

CZamberResultItemMuki::CZamberResultItemMuki(const CZamberResultItemMuki& src)
    : CZamberResultItemMuki() {
    *this = src;
}

CZamberResultItemMuki::~CZamberResultItemMuki() = default;

CZamberResultItemMuki& CZamberResultItemMuki::operator=(const CZamberResultItemMuki& src) {
    CZamberResultItem::operator=(src);
    return *this;
}

CZamberObject* CZamberResultItemMuki::Copy() const { return new CZamberResultItemMuki(*this); }

void CZamberResultItemMuki::Set(CZamberElement* element, const CString& orientation) {
    CZamberResultItem::Set(element);
    Compose(2139, orientation);
}
