#include <zamber/CZamberCheckItemLineWidth.h>

#include <zamber/CZamberCheck.h>
#include <zamber/CZamberElementRefer.h>
#include <zamber/CZamberElementStrings.h>
#include <zamber/CZamberResultItemLineWidth.h>
#include <zamber/CZamberResultItemLineWidthCount.h>
#include <zamber/CZamberResultItemLineWidthRate.h>
#include <zamber/CZamberResultItemLineWidthUse.h>
#include <zamber/ZamberLimit.h>

#include "CheckHelpers.h"

#include <cmath>

CZamberCheckItemLineWidth::CZamberCheckItemLineWidth() : m_widths(std::make_unique<CZamberTableLineWidth>()) {}

CZamberCheckItemLineWidth::~CZamberCheckItemLineWidth() = default;

CZamberObject* CZamberCheckItemLineWidth::Copy() const { return new CZamberCheckItemLineWidth; }

void CZamberCheckItemLineWidth::SetCheckWidth(bool on) {
    m_width = on;
    if (on) m_check = true;
}

void CZamberCheckItemLineWidth::SetCheckCount(bool on) {
    m_count = on;
    if (on) m_check = true;
}

void CZamberCheckItemLineWidth::SetCheckRate(bool on) {
    m_rate = on;
    if (on) m_check = true;
}

void CZamberCheckItemLineWidth::SetCheckLineChk(bool on) {
    m_lineChk = on;
    if (on) m_check = true;
}

bool CZamberCheckItemLineWidth::Check() {
    return CheckAllElements([this](const CZamberElement* e) { return Check(e); });
}

bool CZamberCheckItemLineWidth::Check(const CZamberElement* e) {
    using namespace zamber;
    if (!m_width || !e) return true;
    if (m_kobetu && onSizeLayer(e)) return true;
    bool ok = true;
    auto part = [this](const CZamberElement* p) { return Check(p); };
    if (!judgesLineAttributes(e, m_kobetu, &CZamberElementHatch::IsCheckLineWidth, part, ok)) return ok;
    if (const CZamberAttLineWidth* width = e->GetAttLineWidth()) {
        double w = width->GetWidth();
        for (POSITION pos = m_widths->GetHeadPosition(); pos;) {
            double s = static_cast<const CZamberAttLineWidth*>(m_widths->GetNext(pos))->GetWidth();
            if (std::fabs(w - s) < GetLimitLineWidth() + s * GetLimitLW()) return ok;
        }
    }
    CZamberResultItemLineWidth finding;
    finding.Set(const_cast<CZamberElement*>(e));
    Record(m_pOwner ? m_pOwner->GetResult()->GetResultLineWidth(pageOf(e)) : nullptr, finding);
    return false;
}

void CZamberCheckItemLineWidth::Count(const CZamberElement* e, CZamberTableResult* counts) {
    CZamberResultItemLineWidthCount count;
    if (count.Set(const_cast<CZamberElement*>(e), m_widths.get())) counts->Add(&count, OwnerDocument());
}

bool CZamberCheckItemLineWidth::CheckCount(uint32_t page) {
    using namespace zamber;
    if (!m_width || (!m_rate && !m_count)) return true;
    CZamberDocument* document = OwnerDocument();
    CZamberTableResult* counts = m_pOwner ? m_pOwner->GetResult()->GetResultLineWidthCount(page) : nullptr;
    if (!document || !counts) return true;
    const CZamberCheckItemFrame* frame = m_pOwner->GetCheckFrame();

    auto consider = [&](const CZamberElement* e) {
        const CZamberAttLayer* layer = e->GetAttLayer();
        if ((layer && layer->IsJyogaiType()) || e->GetJyogaiType() == 1) return;
        if (m_kobetu && onSizeLayer(e)) return;
        if (pageOf(e) != page) return;
        switch (e->GetKind()) {
        case ZAMBER_ELEMENT_MARK:
        case ZAMBER_ELEMENT_GROUP:
        case ZAMBER_ELEMENT_RASTER: return;
        case ZAMBER_ELEMENT_REFER:
            if (!static_cast<const CZamberElementRefer*>(e)->IsUseReferAttribute()) return;
            break;
        case ZAMBER_ELEMENT_STRINGS:
            if (!static_cast<const CZamberElementStrings*>(e)->IsSize() || m_lineChk) return;
            break;
        case ZAMBER_ELEMENT_HATCH:
            forEachHatchPart(e, [&](const CZamberElement* part) { Count(part, counts); });
            if (!static_cast<const CZamberElementHatch*>(e)->IsCheckLineWidth()) return;
            break;
        default: break;
        }
        if (!frame->IsContainLineWidthCounter() && frame->IsFrame(e, false)) return;
        Count(e, counts);
    };
    // During a run the page's own elements, in table order; otherwise the whole table.
    if (const auto* elements = m_pOwner->GetPageElements(page)) {
        for (const CZamberElement* e : *elements) consider(e);
    } else {
        const CZamberTable* table = document->GetTable(ZAMBER_TABLE_ELEMENT);
        for (POSITION pos = table->GetHeadPosition(); pos;) consider(static_cast<const CZamberElement*>(table->GetNext(pos)));
    }
    if (frame->IsContainLineWidthCounter()) {
        const CZamberElementFrame* own = document->GetFrame();
        const CZamberAttLayer* layer = own->GetAttLayer();
        if (own->GetDrawSw() && !(layer && layer->IsJyogaiType())) Count(own, counts);
    }

    bool answer = true;
    for (POSITION pos = counts->GetHeadPosition(); pos;) {
        POSITION at = pos;
        auto* count = dynamic_cast<CZamberResultItemLineWidthCount*>(counts->GetNext(pos));
        if (!count) continue;
        if (m_rate) answer &= CheckRate(page, count->GetTable());
        if (m_count) {
            if (count->GetTable()->GetCount() <= 3) count->SetMessage("線幅個数は適合です。");
            answer = false;
        } else {
            counts->RemoveAt(at);
            delete count;
        }
    }
    return answer;
}

bool CZamberCheckItemLineWidth::CheckRate(uint32_t page, const CZamberTableResult* used) {
    INT_PTR n = used ? used->GetCount() : 0;
    bool ratioOk = n < 2;
    auto widthAt = [&](uint32_t id) -> const CZamberAttLineWidth& {
        return static_cast<const CZamberResultItemLineWidthUse*>(used->GetAtId(id))->GetLineWidth();
    };
    if (n == 2) {
        const CZamberAttLineWidth& a = widthAt(1);
        const CZamberAttLineWidth& b = widthAt(2);
        for (const CZamberLwRate2& pair : m_rate2) {
            auto inPair = [&](const CZamberAttLineWidth& w) { return w == pair.m_LineWidth[0] || w == pair.m_LineWidth[1]; };
            if (inPair(a) && inPair(b)) {
                ratioOk = true;
                break;
            }
        }
    } else if (n == 3) {
        const CZamberAttLineWidth* abc[3] = {&widthAt(1), &widthAt(2), &widthAt(3)};
        for (const CZamberLwRate3& triple : m_rate3) {
            auto inTriple = [&](const CZamberAttLineWidth& w) {
                return w == triple.m_LineWidth[0] || w == triple.m_LineWidth[1] || w == triple.m_LineWidth[2];
            };
            if (inTriple(*abc[0]) && inTriple(*abc[1]) && inTriple(*abc[2])) {
                ratioOk = true;
                break;
            }
        }
    }
    CZamberTableResult* rates = m_pOwner ? m_pOwner->GetResult()->GetResultLineWidthRate(page) : nullptr;
    if (!rates) return false;
    for (POSITION pos = used ? used->GetHeadPosition() : nullptr; pos;) {
        auto* use = static_cast<const CZamberResultItem*>(used->GetNext(pos));
        const CZamberTableElement* elements = use->GetTableElement();
        for (POSITION e = elements->GetHeadPosition(); e;) {
            auto* element = static_cast<CZamberElement*>(elements->GetNext(e));
            CZamberResultItemLineWidthRate rate;
            if (n == 2)
                rate.SetRate2(element);
            else
                rate.SetRate3(element);
            rates->Add(&rate, OwnerDocument());
        }
    }
    if (ratioOk)
        for (POSITION pos = rates->GetHeadPosition(); pos;)
            static_cast<CZamberResultItem*>(rates->GetNext(pos))->SetMessage("線幅比率は適合です。");
    return false;
}
