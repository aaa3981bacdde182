#include <zamber/CZamberResultItemSXFLineType.h>

#include <zamber/CZamberAttLineType.h>
#include <zamber/CZamberElement.h>

CZamberResultItemSXFLineType::CZamberResultItemSXFLineType() { m_kind = 0x2000015; }

CZamberResultItemSXFLineType::CZamberResultItemSXFLineType(const CZamberResultItemSXFLineType* src)
    : CZamberResultItemSXFLineType() {
    if (src) *this = *src;
}

CZamberResultItemSXFLineType::CZamberResultItemSXFLineType(const CZamberResultItemSXFLineType& src)
    : CZamberResultItemSXFLineType() {
    *this = src;
}

CZamberResultItemSXFLineType::~CZamberResultItemSXFLineType() = default;

CZamberResultItemSXFLineType& CZamberResultItemSXFLineType::operator=(const CZamberResultItemSXFLineType& src) {
    CZamberResultItem::operator=(src);
    return *this;
}

CZamberObject* CZamberResultItemSXFLineType::Copy() const { return new CZamberResultItemSXFLineType(*this); }

void CZamberResultItemSXFLineType::Set(CZamberElement* element) {
    CZamberResultItem::Set(element);
    const CZamberAttLineType* type = element ? element->GetAttLineType() : nullptr;
    Compose(2141, type ? type->GetSXFName() : CString());
}
