#include <zamber/CZamberResultItemSxfColor.h>

#include <zamber/CZamberElement.h>

#include "FindingText.h"

CZamberResultItemSxfColor::CZamberResultItemSxfColor() { m_kind = 0x2000012; }

CZamberResultItemSxfColor::CZamberResultItemSxfColor(const CZamberResultItemSxfColor* src)
    : CZamberResultItemSxfColor() {
    if (src) *this = *src;
}

CZamberResultItemSxfColor::CZamberResultItemSxfColor(const CZamberResultItemSxfColor& src)
    : CZamberResultItemSxfColor() {
    *this = src;
}

CZamberResultItemSxfColor::~CZamberResultItemSxfColor() = default;

CZamberResultItemSxfColor& CZamberResultItemSxfColor::operator=(const CZamberResultItemSxfColor& src) {
    CZamberResultItem::operator=(src);
    return *this;
}

CZamberObject* CZamberResultItemSxfColor::Copy() const { return new CZamberResultItemSxfColor(*this); }

void CZamberResultItemSxfColor::Set(CZamberElement* element) {
    CZamberResultItem::Set(element);
    zamber::ColorText shown = zamber::colorText(element ? element->GetAttColor() : nullptr);
    zamber::showReversed(element, shown, nullptr);
    Compose(2134, shown.name + shown.values);
}
