#include <zamber/CZamberResultItemSxfBackColor.h>

CZamberResultItemSxfBackColor::CZamberResultItemSxfBackColor() { m_kind = 0x2000010; }

CZamberResultItemSxfBackColor::CZamberResultItemSxfBackColor(const CZamberResultItemSxfBackColor* src)
    : CZamberResultItemSxfBackColor() {
    if (src) *this = *src;
}

CZamberResultItemSxfBackColor::CZamberResultItemSxfBackColor(const CZamberResultItemSxfBackColor& src)
    : CZamberResultItemSxfBackColor() {
    *this = src;
}

CZamberResultItemSxfBackColor::~CZamberResultItemSxfBackColor() = default;

CZamberResultItemSxfBackColor& CZamberResultItemSxfBackColor::operator=(const CZamberResultItemSxfBackColor& src) {
    CZamberResultItem::operator=(src);
    return *this;
}

CZamberObject* CZamberResultItemSxfBackColor::Copy() const { return new CZamberResultItemSxfBackColor(*this); }

void CZamberResultItemSxfBackColor::Set(CZamberElement* element) {
    CZamberResultItem::Set(element);
    Compose(2132);
}
