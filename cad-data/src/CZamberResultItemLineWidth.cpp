#include <zamber/CZamberResultItemLineWidth.h>

#include <zamber/CZamberAttLineWidth.h>
#include <zamber/CZamberElement.h>

#include "FindingText.h"
#include "ZamberText.h"

CZamberResultItemLineWidth::CZamberResultItemLineWidth() { m_kind = 0x2000004; }

CZamberResultItemLineWidth::CZamberResultItemLineWidth(const CZamberResultItemLineWidth* src)
    : CZamberResultItemLineWidth() {
    if (src) *this = *src;
}

CZamberResultItemLineWidth::CZamberResultItemLineWidth(const CZamberResultItemLineWidth& src)
    : CZamberResultItemLineWidth() {
    *this = src;
}

CZamberResultItemLineWidth::~CZamberResultItemLineWidth() = default;

CZamberResultItemLineWidth& CZamberResultItemLineWidth::operator=(const CZamberResultItemLineWidth& src) {
    CZamberResultItem::operator=(src);
    return *this;
}

CZamberObject* CZamberResultItemLineWidth::Copy() const { return new CZamberResultItemLineWidth(*this); }

void CZamberResultItemLineWidth::Set(CZamberElement* element) {
    CZamberResultItem::Set(element);
    const CZamberAttLineWidth* width = element ? element->GetAttLineWidth() : nullptr;
    Compose(2109, width ? zamber::fixed(zamber::toDouble(width->GetName()), 2) : CString());
}
