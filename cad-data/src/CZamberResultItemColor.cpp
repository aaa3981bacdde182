#include <zamber/CZamberResultItemColor.h>

#include <zamber/CZamberAttLayer.h>
#include <zamber/CZamberElement.h>

#include "FindingText.h"

CZamberResultItemColor::CZamberResultItemColor() { m_kind = 0x2000002; }

CZamberResultItemColor::CZamberResultItemColor(const CZamberResultItemColor* src) : CZamberResultItemColor() {
    if (src) *this = *src;
}

CZamberResultItemColor::CZamberResultItemColor(const CZamberResultItemColor& src)
    : CZamberResultItemColor() {
    *this = src;
}

CZamberResultItemColor::~CZamberResultItemColor() = default;

CZamberResultItemColor& CZamberResultItemColor::operator=(const CZamberResultItemColor& src) {
    CZamberResultItem::operator=(src);
    return *this;
}

CZamberObject* CZamberResultItemColor::Copy() const { return new CZamberResultItemColor(*this); }

void CZamberResultItemColor::Set(CZamberElement* element, const CZamberAttLayer* layer) {
    CZamberResultItem::Set(element);
    zamber::ColorText shown = zamber::colorText(element ? element->GetAttColor() : nullptr);
    zamber::ColorText standard = zamber::colorText(layer ? layer->GetAttColor() : nullptr);
    zamber::showReversed(element, shown, &standard);
    Compose(2106, shown.name + shown.values, standard.name + standard.values);
}
