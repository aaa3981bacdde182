#include <zamber/CZamberEditItemSXFLineType.h>

CZamberEditItemSXFLineType::CZamberEditItemSXFLineType() : CZamberEditItemPair(0x4000015) {}

CZamberEditItemSXFLineType::CZamberEditItemSXFLineType(const CZamberEditItemSXFLineType* src)
    : CZamberEditItemSXFLineType() {
    if (src) *this = *src;
}

CZamberEditItemSXFLineType::CZamberEditItemSXFLineType(const CZamberEditItemSXFLineType& src)
    : CZamberEditItemSXFLineType() {
    *this = src;
}

CZamberEditItemSXFLineType::~CZamberEditItemSXFLineType() = default;

CZamberEditItemSXFLineType& CZamberEditItemSXFLineType::operator=(const CZamberEditItemSXFLineType& src) {
    CZamberEditItemPair::operator=(src);
    return *this;
}

CZamberObject* CZamberEditItemSXFLineType::Copy() const { return new CZamberEditItemSXFLineType(*this); }
