#include <zamber/CZamberResultItemSxfLayerName.h>

#include "FindingText.h"

CZamberResultItemSxfLayerName::CZamberResultItemSxfLayerName() { m_kind = 0x200000C; }

CZamberResultItemSxfLayerName::CZamberResultItemSxfLayerName(const CZamberResultItemSxfLayerName* src)
    : CZamberResultItemSxfLayerName() {
    if (src) *this = *src;
}

CZamberResultItemSxfLayerName::CZamberResultItemSxfLayerName(const CZamberResultItemSxfLayerName& src)
    : CZamberResultItemSxfLayerName() {
    *this = src;
}

CZamberResultItemSxfLayerName::~CZamberResultItemSxfLayerName() = default;

CZamberResultItemSxfLayerName& CZamberResultItemSxfLayerName::operator=(const CZamberResultItemSxfLayerName& src) {
    CZamberResultItem::operator=(src);
    return *this;
}

CZamberObject* CZamberResultItemSxfLayerName::Copy() const { return new CZamberResultItemSxfLayerName(*this); }

void CZamberResultItemSxfLayerName::Set(CZamberElement* element) {
    CZamberResultItem::Set(element);
    Compose(2128, zamber::layerName(element));
}
