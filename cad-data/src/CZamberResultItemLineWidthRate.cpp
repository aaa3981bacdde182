#include <zamber/CZamberResultItemLineWidthRate.h>

#include <zamber/CZamberResultItemLineWidthUse.h>

CZamberResultItemLineWidthRate::CZamberResultItemLineWidthRate() : m_pTable(std::make_unique<CZamberTableResult>()) {
    m_kind = 0x2000009;
    m_pTable->SetKind(0x2100009);
}

CZamberResultItemLineWidthRate::CZamberResultItemLineWidthRate(const CZamberResultItemLineWidthRate* src)
    : CZamberResultItemLineWidthRate() {
    if (src) *this = *src;
}

CZamberResultItemLineWidthRate::CZamberResultItemLineWidthRate(const CZamberResultItemLineWidthRate& src)
    : CZamberResultItemLineWidthRate() {
    *this = src;
}

CZamberResultItemLineWidthRate::~CZamberResultItemLineWidthRate() = default;

CZamberResultItemLineWidthRate& CZamberResultItemLineWidthRate::operator=(const CZamberResultItemLineWidthRate& src) {
    if (&src == this) return *this;
    CZamberResultItem::operator=(src);
    *m_pTable = *src.m_pTable;
    return *this;
}

CZamberObject* CZamberResultItemLineWidthRate::Copy() const { return new CZamberResultItemLineWidthRate(*this); }

void CZamberResultItemLineWidthRate::SetRate2(CZamberElement* element) {
    CZamberResultItem::Set(element);
    Compose(2122);
    CZamberResultItemLineWidthUse use;
    use.Set(element);
    m_pTable->Add(&use, m_pDocument);
}

void CZamberResultItemLineWidthRate::SetRate3(CZamberElement* element) {
    CZamberResultItem::Set(element);
    Compose(2123);
    CZamberResultItemLineWidthUse use;
    use.Set(element);
    m_pTable->Add(&use, m_pDocument);
}
