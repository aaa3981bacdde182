#include <zamber/CZamberResultItemOrderLayer.h>

#include "FindingText.h"

CZamberResultItemOrderLayer::CZamberResultItemOrderLayer() { m_kind = 0x2000016; }

CZamberResultItemOrderLayer::CZamberResultItemOrderLayer(const CZamberResultItemOrderLayer* src)
    : CZamberResultItemOrderLayer() {
    if (src) *this = *src;
}

CZamberResultItemOrderLayer::CZamberResultItemOrderLayer(const CZamberResultItemOrderLayer& src)
    : CZamberResultItemOrderLayer() {
    *this = src;
}

CZamberResultItemOrderLayer::~CZamberResultItemOrderLayer() = default;

CZamberResultItemOrderLayer& CZamberResultItemOrderLayer::operator=(const CZamberResultItemOrderLayer& src) {
    CZamberResultItem::operator=(src);
    return *this;
}

CZamberObject* CZamberResultItemOrderLayer::Copy() const { return new CZamberResultItemOrderLayer(*this); }

void CZamberResultItemOrderLayer::Set(CZamberElement* element) {
    CZamberResultItem::Set(element);
    Compose(2144, zamber::layerName(element));
}
