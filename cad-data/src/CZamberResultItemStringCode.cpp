#include <zamber/CZamberResultItemStringCode.h>

#include <zamber/CZamberElementStrings.h>

CZamberResultItemStringCode::CZamberResultItemStringCode() { m_kind = 0x200A100; }

CZamberResultItemStringCode::CZamberResultItemStringCode(const CZamberResultItemStringCode* src)
    : CZamberResultItemStringCode() {
    if (src) *this = *src;
}

CZamberResultItemStringCode::CZamberResultItemStringCode(const CZamberResultItemStringCode& src)
    : CZamberResultItemStringCode() {
    *this = src;
}

CZamberResultItemStringCode::~CZamberResultItemStringCode() = default;

CZamberResultItemStringCode& CZamberResultItemStringCode::operator=(const CZamberResultItemStringCode& src) {
    CZamberResultItem::operator=(src);
    return *this;
}

CZamberObject* CZamberResultItemStringCode::Copy() const { return new CZamberResultItemStringCode(*this); }

void CZamberResultItemStringCode::Set(CZamberElement* element, const CString& found) {
    CZamberResultItem::Set(element);
    auto* text = dynamic_cast<const CZamberElementStrings*>(element);
    Compose(2111, text ? text->GetString() : CString(), found);
}
