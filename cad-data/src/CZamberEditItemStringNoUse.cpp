#include <zamber/CZamberEditItemStringNoUse.h>

CZamberEditItemStringNoUse::CZamberEditItemStringNoUse() : CZamberEditItemPair(0x400A100) {}

CZamberEditItemStringNoUse::CZamberEditItemStringNoUse(const CZamberEditItemStringNoUse* src)
    : CZamberEditItemStringNoUse() {
    if (src) *this = *src;
}

CZamberEditItemStringNoUse::CZamberEditItemStringNoUse(const CZamberEditItemStringNoUse& src)
    : CZamberEditItemStringNoUse() {
    *this = src;
}

CZamberEditItemStringNoUse::~CZamberEditItemStringNoUse() = default;

CZamberEditItemStringNoUse& CZamberEditItemStringNoUse::operator=(const CZamberEditItemStringNoUse& src) {
    CZamberEditItemPair::operator=(src);
    return *this;
}

CZamberObject* CZamberEditItemStringNoUse::Copy() const { return new CZamberEditItemStringNoUse(*this); }
