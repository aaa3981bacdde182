#include <zamber/CZamberResultItemSXFVer.h>

#include "FindingText.h"

CZamberResultItemSXFVer::CZamberResultItemSXFVer() { m_kind = 0x2000014; }

CZamberResultItemSXFVer::CZamberResultItemSXFVer(const CZamberResultItemSXFVer* src) : CZamberResultItemSXFVer() {
    if (src) *this = *src;
}

CZamberResultItemSXFVer::CZamberResultItemSXFVer(const CZamberResultItemSXFVer& src)
    : CZamberResultItemSXFVer() {
    *this = src;
}

CZamberResultItemSXFVer::~CZamberResultItemSXFVer() = default;

CZamberResultItemSXFVer& CZamberResultItemSXFVer::operator=(const CZamberResultItemSXFVer& src) {
    CZamberResultItem::operator=(src);
    return *this;
}

CZamberObject* CZamberResultItemSXFVer::Copy() const { return new CZamberResultItemSXFVer(*this); }

void CZamberResultItemSXFVer::Set(CZamberElement* element, int32_t version) {
    CZamberResultItem::Set(element);
    Compose(2140, zamber::fixed(version * 0.01, 1));
}
