#include <zamber/CZamberEditItemLineType.h>

CZamberEditItemLineType::CZamberEditItemLineType() : CZamberEditItemPair(0x4000003) {}

CZamberEditItemLineType::CZamberEditItemLineType(const CZamberEditItemLineType* src) : CZamberEditItemLineType() {
    if (src) *this = *src;
}

CZamberEditItemLineType::CZamberEditItemLineType(const CZamberEditItemLineType& src)
    : CZamberEditItemLineType() {
    *this = src;
}

CZamberEditItemLineType::~CZamberEditItemLineType() = default;

CZamberEditItemLineType& CZamberEditItemLineType::operator=(const CZamberEditItemLineType& src) {
    CZamberEditItemPair::operator=(src);
    return *this;
}

CZamberObject* CZamberEditItemLineType::Copy() const { return new CZamberEditItemLineType(*this); }
