#include <zamber/CZamberCheckItemLineType.h>

#include <zamber/CZamberCheck.h>
#include <zamber/CZamberElementRefer.h>
#include <zamber/CZamberElementStrings.h>
#include <zamber/CZamberResultItemLineType.h>

#include "CheckHelpers.h"

CZamberCheckItemLineType::CZamberCheckItemLineType() : m_table(std::make_unique<CZamberTableLineType>()) {}

CZamberCheckItemLineType::~CZamberCheckItemLineType() = default;

CZamberObject* CZamberCheckItemLineType::Copy() const { return new CZamberCheckItemLineType; }

bool CZamberCheckItemLineType::Check() {
    return CheckAllElements([this](const CZamberElement* e) { return Check(e); });
}

bool CZamberCheckItemLineType::Check(const CZamberElement* e) {
    using namespace zamber;
    if (!m_check || !e) return true;
    if (m_kobetu && onSizeLayer(e)) return true;
    bool ok = true;
    switch (e->GetKind()) {
    case ZAMBER_ELEMENT_RASTER:
    case ZAMBER_ELEMENT_MARK:
    case ZAMBER_ELEMENT_GROUP: return true;
    case ZAMBER_ELEMENT_STRINGS:
        if (!static_cast<const CZamberElementStrings*>(e)->IsSize() || m_kobetu) return true;
        break;
    case ZAMBER_ELEMENT_REFER:
        if (!static_cast<const CZamberElementRefer*>(e)->IsUseReferAttribute()) return true;
        break;
    case ZAMBER_ELEMENT_HATCH:
        forEachHatchPart(e, [&](const CZamberElement* part) { ok &= Check(part); });
        if (!static_cast<const CZamberElementHatch*>(e)->IsCheckLineType()) return ok;
        break;
    default: break;
    }
    if (const CZamberAttLineType* type = e->GetAttLineType()) {
        for (POSITION pos = m_table->GetHeadPosition(); pos;) {
            auto* permitted = static_cast<const CZamberAttLineType*>(m_table->GetNext(pos));
            if (permitted->GetName() == type->GetName()) return ok;
        }
    }
    CZamberResultItemLineType finding;
    finding.Set(const_cast<CZamberElement*>(e), nullptr);
    Record(m_pOwner ? m_pOwner->GetResult()->GetResultLineType(pageOf(e)) : nullptr, finding);
    return false;
}
