#include <zamber/CZamberCheckItemSxfColor.h>

#include <zamber/CZamberCheck.h>
#include <zamber/CZamberElementRefer.h>
#include <zamber/CZamberResultItemSxfColor.h>

#include "CheckHelpers.h"

CZamberCheckItemSxfColor::CZamberCheckItemSxfColor() = default;

CZamberCheckItemSxfColor::~CZamberCheckItemSxfColor() = default;

CZamberObject* CZamberCheckItemSxfColor::Copy() const { return new CZamberCheckItemSxfColor; }

bool CZamberCheckItemSxfColor::Check() {
    if (!Enabled()) return true;
    return CheckAllElements([this](const CZamberElement* e) { return Check(e); });
}

bool CZamberCheckItemSxfColor::Check(const CZamberElement* e) {
    const CZamberDocument* document = OwnerDocument();
    if (!Enabled() || !e) return true;
    bool ok = true;
    if (!zamber::judgesColour(e, [this](const CZamberElement* p) { return Check(p); }, ok)) return ok;
    bool permitted = false;
    // An element without colour matches no permitted colour.
    if (const CZamberAttColor* color = e->GetAttColor()) {
        uint32_t r = color->GetColorR(), g = color->GetColorG(), b = color->GetColorB();
        if (document && document->GetReverseFlg()) {
            if (r == 0 && g == 0 && b == 0)
                r = g = b = 255;
            else if (r == 255 && g == 255 && b == 255)
                r = g = b = 0;
        }
        permitted = m_sxf.m_CheckColor.DoCheck(static_cast<long>(r | (g << 8) | (b << 16)));
    }
    if (permitted) return ok;
    CZamberResultItemSxfColor finding;
    finding.Set(const_cast<CZamberElement*>(e));
    Record(m_pOwner ? m_pOwner->GetResult()->GetResultSxfColor(zamber::pageOf(e)) : nullptr, finding);
    return false;
}
