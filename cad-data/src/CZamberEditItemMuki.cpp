#include <zamber/CZamberEditItemMuki.h>

CZamberEditItemMuki::CZamberEditItemMuki() : CZamberEditItemPair(0x4000013) {}

CZamberEditItemMuki::CZamberEditItemMuki(const CZamberEditItemMuki* src) : CZamberEditItemMuki() {
    if (src) *this = *src;
}

CZamberEditItemMuki::CZamberEditItemMuki(const CZamberEditItemMuki& src) : CZamberEditItemMuki() { *this = src; }

CZamberEditItemMuki::~CZamberEditItemMuki() = default;

CZamberEditItemMuki& CZamberEditItemMuki::operator=(const CZamberEditItemMuki& src) {
    CZamberEditItemPair::operator=(src);
    return *this;
}

CZamberObject* CZamberEditItemMuki::Copy() const { return new CZamberEditItemMuki(*this); }
