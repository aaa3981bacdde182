#include <zamber/CZamberResultItemStringAsc.h>

#include <zamber/CZamberElementStrings.h>

CZamberResultItemStringAsc::CZamberResultItemStringAsc() { m_kind = 0x200A200; }

CZamberResultItemStringAsc::CZamberResultItemStringAsc(const CZamberResultItemStringAsc* src)
    : CZamberResultItemStringAsc() {
    if (src) *this = *src;
}

CZamberResultItemStringAsc::CZamberResultItemStringAsc(const CZamberResultItemStringAsc& src)
    : CZamberResultItemStringAsc() {
    *this = src;
}

CZamberResultItemStringAsc::~CZamberResultItemStringAsc() = default;

CZamberResultItemStringAsc& CZamberResultItemStringAsc::operator=(const CZamberResultItemStringAsc& src) {
    CZamberResultItem::operator=(src);
    return *this;
}

CZamberObject* CZamberResultItemStringAsc::Copy() const { return new CZamberResultItemStringAsc(*this); }

void CZamberResultItemStringAsc::Set(CZamberElement* element) {
    CZamberResultItem::Set(element);
    auto* text = dynamic_cast<const CZamberElementStrings*>(element);
    Compose(2114, text ? text->GetString() : CString());
}
