#include <zamber/CZamberCheckItemSxfBackColor.h>

#include <zamber/CZamberCheck.h>
#include <zamber/CZamberElementRefer.h>
#include <zamber/CZamberResultItemSxfBackColor.h>
#include <zamber/ZamberLimit.h>

#include "CheckHelpers.h"

#include <cstdlib>

CZamberCheckItemSxfBackColor::CZamberCheckItemSxfBackColor() = default;

CZamberCheckItemSxfBackColor::~CZamberCheckItemSxfBackColor() = default;

CZamberObject* CZamberCheckItemSxfBackColor::Copy() const { return new CZamberCheckItemSxfBackColor; }

bool CZamberCheckItemSxfBackColor::Check() {
    if (!Enabled()) return true;
    return CheckAllElements([this](const CZamberElement* e) { return Check(e); });
}

bool CZamberCheckItemSxfBackColor::Check(const CZamberElement* e) {
    const CZamberDocument* document = OwnerDocument();
    if (!Enabled() || !e || !document) return true;
    bool ok = true;
    if (!zamber::judgesColour(e, [this](const CZamberElement* p) { return Check(p); }, ok)) return ok;
    auto* background =
        dynamic_cast<const CZamberAttColor*>(document->GetTable(ZAMBER_TABLE_COLOR)->GetAtId(document->GetBackColorIdx()));
    const CZamberAttColor* color = e->GetAttColor();
    if (!background || !color) return ok;
    double limit = GetLimitRGB();
    bool same = std::abs(color->GetColorR() - background->GetColorR()) <= limit &&
                std::abs(color->GetColorG() - background->GetColorG()) <= limit &&
                std::abs(color->GetColorB() - background->GetColorB()) <= limit;
    if (!same) return ok;
    CZamberResultItemSxfBackColor finding;
    finding.Set(const_cast<CZamberElement*>(e));
    Record(m_pOwner->GetResult()->GetResultSxfBackColor(zamber::pageOf(e)), finding);
    return false;
}
