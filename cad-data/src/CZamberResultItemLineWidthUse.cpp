#include <zamber/CZamberResultItemLineWidthUse.h>

#include <zamber/CZamberElement.h>

CZamberResultItemLineWidthUse::CZamberResultItemLineWidthUse() { m_kind = 0x200000A; }

CZamberResultItemLineWidthUse::CZamberResultItemLineWidthUse(const CZamberResultItemLineWidthUse* src)
    : CZamberResultItemLineWidthUse() {
    if (src) *this = *src;
}

CZamberResultItemLineWidthUse::CZamberResultItemLineWidthUse(const CZamberResultItemLineWidthUse& src)
    : CZamberResultItemLineWidthUse() {
    *this = src;
}

CZamberResultItemLineWidthUse::~CZamberResultItemLineWidthUse() = default;

CZamberResultItemLineWidthUse& CZamberResultItemLineWidthUse::operator=(const CZamberResultItemLineWidthUse& src) {
    if (&src == this) return *this;
    CZamberResultItem::operator=(src);
    m_lineWidth = src.m_lineWidth;
    return *this;
}

CZamberObject* CZamberResultItemLineWidthUse::Copy() const { return new CZamberResultItemLineWidthUse(*this); }

void CZamberResultItemLineWidthUse::Set(CZamberElement* element) {
    CZamberResultItem::Set(element);
    const CZamberAttLineWidth* width = element ? element->GetAttLineWidth() : nullptr;
    if (width) m_lineWidth = *width;
    Compose(2121, width ? m_lineWidth.GetName() : CString());
}

bool CZamberResultItemLineWidthUse::operator==(const CZamberObject& other) const {
    auto* use = dynamic_cast<const CZamberResultItemLineWidthUse*>(&other);
    return use && CZamberResultItem::operator==(other) && m_lineWidth == use->m_lineWidth;
}

bool CZamberResultItemLineWidthUse::operator!=(const CZamberObject& other) const { return !operator==(other); }
