#include <zamber/CZamberEditItemSXFVer.h>

CZamberEditItemSXFVer::CZamberEditItemSXFVer() : CZamberEditItemPair(0x4000014) {}

CZamberEditItemSXFVer::CZamberEditItemSXFVer(const CZamberEditItemSXFVer* src) : CZamberEditItemSXFVer() {
    if (src) *this = *src;
}

CZamberEditItemSXFVer::CZamberEditItemSXFVer(const CZamberEditItemSXFVer& src)
    : CZamberEditItemSXFVer() {
    *this = src;
}

CZamberEditItemSXFVer::~CZamberEditItemSXFVer() = default;

CZamberEditItemSXFVer& CZamberEditItemSXFVer::operator=(const CZamberEditItemSXFVer& src) {
    CZamberEditItemPair::operator=(src);
    return *this;
}

CZamberObject* CZamberEditItemSXFVer::Copy() const { return new CZamberEditItemSXFVer(*this); }
