#include <zamber/CZamberCheckItemSxfOutofPaper.h>

#include <zamber/CZamberCheck.h>
#include <zamber/CZamberResultItemSxfOutofPaper.h>

#include "CheckHelpers.h"
#include "SxfCountRule.h"

CZamberCheckItemSxfOutofPaper::CZamberCheckItemSxfOutofPaper() = default;

CZamberCheckItemSxfOutofPaper::~CZamberCheckItemSxfOutofPaper() = default;

CZamberObject* CZamberCheckItemSxfOutofPaper::Copy() const { return new CZamberCheckItemSxfOutofPaper; }

bool CZamberCheckItemSxfOutofPaper::Check() {
    if (!Enabled()) return true;
    return CheckAllElements([this](const CZamberElement* e) { return Check(e); });
}

bool CZamberCheckItemSxfOutofPaper::Check(const CZamberElement* e) {
    const CZamberDocument* document = OwnerDocument();
    if (!Enabled() || !e || !document) return true;
    if (!zamber::countRuleFinds(document->GetOutofPaper(), e->GetOutofPaperElem(), e->GetPage())) return true;
    CZamberResultItemSxfOutofPaper finding;
    finding.Set(const_cast<CZamberElement*>(e));
    Record(m_pOwner->GetResult()->GetResultSxfOutofPaper(zamber::pageOf(e)), finding);
    return false;
}
