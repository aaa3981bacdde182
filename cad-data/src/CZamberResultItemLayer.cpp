#include <zamber/CZamberResultItemLayer.h>

#include "FindingText.h"

CZamberResultItemLayer::CZamberResultItemLayer() { m_kind = 0x2000001; }

CZamberResultItemLayer::CZamberResultItemLayer(const CZamberResultItemLayer* src) : CZamberResultItemLayer() {
    if (src) *this = *src;
}

CZamberResultItemLayer::CZamberResultItemLayer(const CZamberResultItemLayer& src)
    : CZamberResultItemLayer() {
    *this = src;
}

CZamberResultItemLayer::~CZamberResultItemLayer() = default;

CZamberResultItemLayer& CZamberResultItemLayer::operator=(const CZamberResultItemLayer& src) {
    CZamberResultItem::operator=(src);
    return *this;
}

CZamberObject* CZamberResultItemLayer::Copy() const { return new CZamberResultItemLayer(*this); }

void CZamberResultItemLayer::Set(CZamberElement* element) {
    CZamberResultItem::Set(element);
    Compose(2108, zamber::layerName(element));
}
