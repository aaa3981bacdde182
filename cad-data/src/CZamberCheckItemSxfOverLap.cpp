#include <zamber/CZamberCheckItemSxfOverLap.h>

#include <zamber/CZamberCheck.h>
#include <zamber/CZamberResultItemSxfOverlap.h>

#include "CheckHelpers.h"
#include "SxfCountRule.h"

CZamberCheckItemSxfOverLap::CZamberCheckItemSxfOverLap() = default;

CZamberCheckItemSxfOverLap::~CZamberCheckItemSxfOverLap() = default;

CZamberObject* CZamberCheckItemSxfOverLap::Copy() const { return new CZamberCheckItemSxfOverLap; }

bool CZamberCheckItemSxfOverLap::Check() {
    if (!Enabled()) return true;
    return CheckAllElements([this](const CZamberElement* e) { return Check(e); });
}

bool CZamberCheckItemSxfOverLap::Check(const CZamberElement* e) {
    const CZamberDocument* document = OwnerDocument();
    if (!Enabled() || !e || !document) return true;
    if (!zamber::countRuleFinds(document->GetOverLap(), e->GetOverLapElem(), e->GetPage())) return true;
    CZamberResultItemSxfOverlap finding;
    finding.Set(const_cast<CZamberElement*>(e));
    Record(m_pOwner->GetResult()->GetResultSxfOverlap(zamber::pageOf(e)), finding);
    return false;
}
