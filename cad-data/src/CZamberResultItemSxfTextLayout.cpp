#include <zamber/CZamberResultItemSxfTextLayout.h>

#include <zamber/CZamberElementStrings.h>

CZamberResultItemSxfTextLayout::CZamberResultItemSxfTextLayout() { m_kind = 0x2000011; }

CZamberResultItemSxfTextLayout::CZamberResultItemSxfTextLayout(const CZamberResultItemSxfTextLayout* src)
    : CZamberResultItemSxfTextLayout() {
    if (src) *this = *src;
}

CZamberResultItemSxfTextLayout::CZamberResultItemSxfTextLayout(const CZamberResultItemSxfTextLayout& src)
    : CZamberResultItemSxfTextLayout() {
    *this = src;
}

CZamberResultItemSxfTextLayout::~CZamberResultItemSxfTextLayout() = default;

CZamberResultItemSxfTextLayout& CZamberResultItemSxfTextLayout::operator=(const CZamberResultItemSxfTextLayout& src) {
    CZamberResultItem::operator=(src);
    return *this;
}

CZamberObject* CZamberResultItemSxfTextLayout::Copy() const { return new CZamberResultItemSxfTextLayout(*this); }

void CZamberResultItemSxfTextLayout::Set(CZamberElement* element) {
    CZamberResultItem::Set(element);
    auto* text = dynamic_cast<const CZamberElementStrings*>(element);
    Compose(2133, text ? text->GetString() : CString());
}
