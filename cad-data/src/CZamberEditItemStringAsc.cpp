#include <zamber/CZamberEditItemStringAsc.h>

CZamberEditItemStringAsc::CZamberEditItemStringAsc() : CZamberEditItemPair(0x400A200) {}

CZamberEditItemStringAsc::CZamberEditItemStringAsc(const CZamberEditItemStringAsc* src) : CZamberEditItemStringAsc() {
    if (src) *this = *src;
}

CZamberEditItemStringAsc::CZamberEditItemStringAsc(const CZamberEditItemStringAsc& src)
    : CZamberEditItemStringAsc() {
    *this = src;
}

CZamberEditItemStringAsc::~CZamberEditItemStringAsc() = default;

CZamberEditItemStringAsc& CZamberEditItemStringAsc::operator=(const CZamberEditItemStringAsc& src) {
    CZamberEditItemPair::operator=(src);
    return *this;
}

CZamberObject* CZamberEditItemStringAsc::Copy() const { return new CZamberEditItemStringAsc(*this); }
