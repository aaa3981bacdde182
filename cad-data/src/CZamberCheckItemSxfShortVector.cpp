#include <zamber/CZamberCheckItemSxfShortVector.h>

#include <zamber/CZamberCheck.h>
#include <zamber/CZamberResultItemSxfShortVector.h>

#include "CheckHelpers.h"
#include "SxfCountRule.h"

CZamberCheckItemSxfShortVector::CZamberCheckItemSxfShortVector() = default;

CZamberCheckItemSxfShortVector::~CZamberCheckItemSxfShortVector() = default;

CZamberObject* CZamberCheckItemSxfShortVector::Copy() const { return new CZamberCheckItemSxfShortVector; }

bool CZamberCheckItemSxfShortVector::Check() {
    if (!Enabled()) return true;
    return CheckAllElements([this](const CZamberElement* e) { return Check(e); });
}

bool CZamberCheckItemSxfShortVector::Check(const CZamberElement* e) {
    const CZamberDocument* document = OwnerDocument();
    if (!Enabled() || !e || !document) return true;
    if (!zamber::countRuleFinds(document->GetShortVector(), e->GetShortVectorElem(), e->GetPage())) return true;
    CZamberResultItemSxfShortVector finding;
    finding.Set(const_cast<CZamberElement*>(e));
    Record(m_pOwner->GetResult()->GetResultSxfShortVector(zamber::pageOf(e)), finding);
    return false;
}
