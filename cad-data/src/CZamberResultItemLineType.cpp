#include <zamber/CZamberResultItemLineType.h>

#include <zamber/CZamberAttLayer.h>
#include <zamber/CZamberElement.h>

CZamberResultItemLineType::CZamberResultItemLineType() { m_kind = 0x2000003; }

CZamberResultItemLineType::CZamberResultItemLineType(const CZamberResultItemLineType* src)
    : CZamberResultItemLineType() {
    if (src) *this = *src;
}

CZamberResultItemLineType::CZamberResultItemLineType(const CZamberResultItemLineType& src)
    : CZamberResultItemLineType() {
    *this = src;
}

CZamberResultItemLineType::~CZamberResultItemLineType() = default;

CZamberResultItemLineType& CZamberResultItemLineType::operator=(const CZamberResultItemLineType& src) {
    CZamberResultItem::operator=(src);
    return *this;
}

CZamberObject* CZamberResultItemLineType::Copy() const { return new CZamberResultItemLineType(*this); }

namespace {
CString originalName(const CZamberAttLineType* type) { return type ? type->GetOriName() : CString(); }
}  // namespace

void CZamberResultItemLineType::Set(CZamberElement* element, const CZamberAttLayer* layer) {
    CZamberResultItem::Set(element);
    CString own = originalName(element ? element->GetAttLineType() : nullptr);
    if (layer)
        Compose(2107, own, originalName(layer->GetAttLineType()));
    else
        Compose(2105, own);
}
