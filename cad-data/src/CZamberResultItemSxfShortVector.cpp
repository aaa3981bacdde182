#include <zamber/CZamberResultItemSxfShortVector.h>

CZamberResultItemSxfShortVector::CZamberResultItemSxfShortVector() { m_kind = 0x200000F; }

CZamberResultItemSxfShortVector::CZamberResultItemSxfShortVector(const CZamberResultItemSxfShortVector* src)
    : CZamberResultItemSxfShortVector() {
    if (src) *this = *src;
}

CZamberResultItemSxfShortVector::CZamberResultItemSxfShortVector(const CZamberResultItemSxfShortVector& src)
    : CZamberResultItemSxfShortVector() {
    *this = src;
}

CZamberResultItemSxfShortVector::~CZamberResultItemSxfShortVector() = default;

CZamberResultItemSxfShortVector& CZamberResultItemSxfShortVector::operator=(
    const CZamberResultItemSxfShortVector& src) {
    CZamberResultItem::operator=(src);
    return *this;
}

CZamberObject* CZamberResultItemSxfShortVector::Copy() const { return new CZamberResultItemSxfShortVector(*this); }

void CZamberResultItemSxfShortVector::Set(CZamberElement* element) {
    CZamberResultItem::Set(element);
    Compose(2131);
}
