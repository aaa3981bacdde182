#include <zamber/CZamberEditItemLineWidth.h>

CZamberEditItemLineWidth::CZamberEditItemLineWidth() : CZamberEditItemSizePair(0x4000004) {}

CZamberEditItemLineWidth::CZamberEditItemLineWidth(const CZamberEditItemLineWidth* src) : CZamberEditItemLineWidth() {
    if (src) *this = *src;
}

CZamberEditItemLineWidth::CZamberEditItemLineWidth(const CZamberEditItemLineWidth& src)
    : CZamberEditItemLineWidth() {
    *this = src;
}

CZamberEditItemLineWidth::~CZamberEditItemLineWidth() = default;

CZamberEditItemLineWidth& CZamberEditItemLineWidth::operator=(const CZamberEditItemLineWidth& src) {
    CZamberEditItemSizePair::operator=(src);
    return *this;
}

CZamberObject* CZamberEditItemLineWidth::Copy() const { return new CZamberEditItemLineWidth(*this); }
