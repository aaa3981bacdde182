#include <zamber/CZamberResultItemSxfOverlap.h>

#include "FindingText.h"

CZamberResultItemSxfOverlap::CZamberResultItemSxfOverlap() { m_kind = 0x200000E; }

CZamberResultItemSxfOverlap::CZamberResultItemSxfOverlap(const CZamberResultItemSxfOverlap* src)
    : CZamberResultItemSxfOverlap() {
    if (src) *this = *src;
}

CZamberResultItemSxfOverlap::CZamberResultItemSxfOverlap(const CZamberResultItemSxfOverlap& src)
    : CZamberResultItemSxfOverlap() {
    *this = src;
}

CZamberResultItemSxfOverlap::~CZamberResultItemSxfOverlap() = default;

CZamberResultItemSxfOverlap& CZamberResultItemSxfOverlap::operator=(const CZamberResultItemSxfOverlap& src) {
    CZamberResultItem::operator=(src);
    return *this;
}

CZamberObject* CZamberResultItemSxfOverlap::Copy() const { return new CZamberResultItemSxfOverlap(*this); }

void CZamberResultItemSxfOverlap::Set(CZamberElement* element) {
    CZamberResultItem::Set(element);
    Compose(2130, zamber::layerName(element));
}
