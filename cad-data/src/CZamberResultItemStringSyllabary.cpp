#include <zamber/CZamberResultItemStringSyllabary.h>

#include <zamber/CZamberElementStrings.h>

CZamberResultItemStringSyllabary::CZamberResultItemStringSyllabary() { m_kind = 0x200A300; }

CZamberResultItemStringSyllabary::CZamberResultItemStringSyllabary(const CZamberResultItemStringSyllabary* src)
    : CZamberResultItemStringSyllabary() {
    if (src) *this = *src;
}

CZamberResultItemStringSyllabary::CZamberResultItemStringSyllabary(const CZamberResultItemStringSyllabary& src)
    : CZamberResultItemStringSyllabary() {
    *this = src;
}

CZamberResultItemStringSyllabary::~CZamberResultItemStringSyllabary() = default;

CZamberResultItemStringSyllabary& CZamberResultItemStringSyllabary::operator=(
    const CZamberResultItemStringSyllabary& src) {
    CZamberResultItem::operator=(src);
    return *this;
}

CZamberObject* CZamberResultItemStringSyllabary::Copy() const { return new CZamberResultItemStringSyllabary(*this); }

void CZamberResultItemStringSyllabary::Set(CZamberElement* element, const CString& found) {
    CZamberResultItem::Set(element);
    auto* text = dynamic_cast<const CZamberElementStrings*>(element);
    Compose(2112, text ? text->GetString() : CString(), found);
}
