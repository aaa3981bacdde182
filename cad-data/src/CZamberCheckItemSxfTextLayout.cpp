#include <zamber/CZamberCheckItemSxfTextLayout.h>

#include <zamber/CZamberCheck.h>
#include <zamber/CZamberElementStrings.h>
#include <zamber/CZamberResultItemSxfTextLayout.h>

#include "CheckHelpers.h"

CZamberCheckItemSxfTextLayout::CZamberCheckItemSxfTextLayout() = default;

CZamberCheckItemSxfTextLayout::~CZamberCheckItemSxfTextLayout() = default;

CZamberObject* CZamberCheckItemSxfTextLayout::Copy() const { return new CZamberCheckItemSxfTextLayout; }

bool CZamberCheckItemSxfTextLayout::Check() {
    if (!Enabled()) return true;
    return CheckAllElements([this](const CZamberElement* e) { return Check(e); });
}

bool CZamberCheckItemSxfTextLayout::Check(const CZamberElement* e) {
    auto* text = zamber::asKind<CZamberElementStrings>(e, ZAMBER_ELEMENT_STRINGS);
    if (!Enabled() || !text || text->GetString().IsEmpty() || !text->IsLateral()) return true;
    CString font = text->GetAttFont() ? text->GetAttFont()->GetName() : CString();
    bool vertical = font.Left(2) == "＠" || font.Left(1) == "@";
    if (!vertical) return true;
    CZamberResultItemSxfTextLayout finding;
    finding.Set(const_cast<CZamberElement*>(e));
    Record(m_pOwner ? m_pOwner->GetResult()->GetResultSxfTextLayout(zamber::pageOf(e)) : nullptr, finding);
    return false;
}
