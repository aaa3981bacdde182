#include <zamber/CZamberEditItemStringSize.h>

CZamberEditItemStringSize::CZamberEditItemStringSize() : CZamberEditItemSizePair(0x4000006) {}

CZamberEditItemStringSize::CZamberEditItemStringSize(const CZamberEditItemStringSize* src)
    : CZamberEditItemStringSize() {
    if (src) *this = *src;
}

CZamberEditItemStringSize::CZamberEditItemStringSize(const CZamberEditItemStringSize& src)
    : CZamberEditItemStringSize() {
    *this = src;
}

CZamberEditItemStringSize::~CZamberEditItemStringSize() = default;

CZamberEditItemStringSize& CZamberEditItemStringSize::operator=(const CZamberEditItemStringSize& src) {
    CZamberEditItemSizePair::operator=(src);
    return *this;
}

CZamberObject* CZamberEditItemStringSize::Copy() const { return new CZamberEditItemStringSize(*this); }
