#include <zamber/CZamberEditItemFont.h>

CZamberEditItemFont::CZamberEditItemFont() : CZamberEditItemPair(0x4000005) {}

CZamberEditItemFont::CZamberEditItemFont(const CZamberEditItemFont* src) : CZamberEditItemFont() {
    if (src) *this = *src;
}

CZamberEditItemFont::CZamberEditItemFont(const CZamberEditItemFont& src) : CZamberEditItemFont() { *this = src; }

CZamberEditItemFont::~CZamberEditItemFont() = default;

CZamberEditItemFont& CZamberEditItemFont::operator=(const CZamberEditItemFont& src) {
    CZamberEditItemPair::operator=(src);
    return *this;
}

CZamberObject* CZamberEditItemFont::Copy() const { return new CZamberEditItemFont(*this); }
