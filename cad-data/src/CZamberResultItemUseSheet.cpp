#include <zamber/CZamberResultItemUseSheet.h>

CZamberResultItemUseSheet::CZamberResultItemUseSheet() { m_kind = 0x2000017; }

CZamberResultItemUseSheet::CZamberResultItemUseSheet(const CZamberResultItemUseSheet* src)
    : CZamberResultItemUseSheet() {
    if (src) *this = *src;
}

CZamberResultItemUseSheet::CZamberResultItemUseSheet(const CZamberResultItemUseSheet& src)
    : CZamberResultItemUseSheet() {
    *this = src;
}

CZamberResultItemUseSheet::~CZamberResultItemUseSheet() = default;

CZamberResultItemUseSheet& CZamberResultItemUseSheet::operator=(const CZamberResultItemUseSheet& src) {
    CZamberResultItem::operator=(src);
    return *this;
}

CZamberObject* CZamberResultItemUseSheet::Copy() const { return new CZamberResultItemUseSheet(*this); }

void CZamberResultItemUseSheet::SetPL(CZamberElement* element) {
    CZamberResultItem::Set(element);
    Compose(2145);
}

void CZamberResultItemUseSheet::SetCS(CZamberElement* element) {
    CZamberResultItem::Set(element);
    Compose(2146);
}
