#include <zamber/CZamberResultItemStringSize.h>

#include <zamber/CZamberAttStringSize.h>
#include <zamber/CZamberElementStrings.h>

#include "FindingText.h"
#include "ZamberText.h"

CZamberResultItemStringSize::CZamberResultItemStringSize() { m_kind = 0x2000006; }

CZamberResultItemStringSize::CZamberResultItemStringSize(const CZamberResultItemStringSize* src)
    : CZamberResultItemStringSize() {
    if (src) *this = *src;
}

CZamberResultItemStringSize::CZamberResultItemStringSize(const CZamberResultItemStringSize& src)
    : CZamberResultItemStringSize() {
    *this = src;
}

CZamberResultItemStringSize::~CZamberResultItemStringSize() = default;

CZamberResultItemStringSize& CZamberResultItemStringSize::operator=(const CZamberResultItemStringSize& src) {
    CZamberResultItem::operator=(src);
    return *this;
}

CZamberObject* CZamberResultItemStringSize::Copy() const { return new CZamberResultItemStringSize(*this); }

void CZamberResultItemStringSize::Set(CZamberElement* element) {
    CZamberResultItem::Set(element);
    auto* text = dynamic_cast<const CZamberElementStrings*>(element);
    const CZamberAttStringSize* size = text ? text->GetAttStringSize() : nullptr;
    Compose(2110, size ? zamber::fixed(zamber::toDouble(size->GetName()), 2) : CString());
}
