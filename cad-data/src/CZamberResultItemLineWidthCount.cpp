#include <zamber/CZamberResultItemLineWidthCount.h>

#include <zamber/CZamberAttLineWidth.h>
#include <zamber/CZamberElement.h>
#include <zamber/CZamberResultItemLineWidthUse.h>
#include <zamber/ZamberLimit.h>

#include <cmath>

CZamberResultItemLineWidthCount::CZamberResultItemLineWidthCount() : m_pTable(std::make_unique<CZamberTableResult>()) {
    m_kind = 0x2000008;
    m_pTable->SetKind(0x2100008);
}

CZamberResultItemLineWidthCount::CZamberResultItemLineWidthCount(const CZamberResultItemLineWidthCount* src)
    : CZamberResultItemLineWidthCount() {
    if (src) *this = *src;
}

CZamberResultItemLineWidthCount::CZamberResultItemLineWidthCount(const CZamberResultItemLineWidthCount& src)
    : CZamberResultItemLineWidthCount() {
    *this = src;
}

CZamberResultItemLineWidthCount::~CZamberResultItemLineWidthCount() = default;

CZamberResultItemLineWidthCount& CZamberResultItemLineWidthCount::operator=(
    const CZamberResultItemLineWidthCount& src) {
    if (&src == this) return *this;
    CZamberResultItem::operator=(src);
    *m_pTable = *src.m_pTable;
    return *this;
}

CZamberObject* CZamberResultItemLineWidthCount::Copy() const { return new CZamberResultItemLineWidthCount(*this); }

bool CZamberResultItemLineWidthCount::Set(CZamberElement* element, const CZamberTable* widths) {
    CZamberAttLineWidth* width = element ? element->GetAttLineWidth() : nullptr;
    if (!width || !widths || widths->IsEmpty()) return false;
    const CZamberAttLineWidth* nearest = nullptr;
    double nearestDifference = 0;
    for (POSITION pos = widths->GetHeadPosition(); pos;) {
        auto* standard = dynamic_cast<const CZamberAttLineWidth*>(widths->GetNext(pos));
        if (!standard) continue;
        double difference = std::fabs(width->GetWidth() - standard->GetWidth());
        double tolerance = GetLimitLineWidth() + standard->GetWidth() * GetLimitLW();
        if (tolerance < difference) continue;
        if (!nearest || difference < nearestDifference) {
            nearest = standard;
            nearestDifference = difference;
        }
        if (nearestDifference == 0) break;
    }
    if (!nearest) return false;
    // The attribute is the document's: every element sharing it now carries the standard width.
    width->SetName(nearest->GetName());
    width->SetWidth(nearest->GetWidth());
    CZamberResultItem::Set(element);
    Compose(2120);
    CZamberResultItemLineWidthUse use;
    use.Set(element);
    m_pTable->Add(&use, m_pDocument);
    return true;
}
