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
    auto part = [this](const CZamberElement* p) { return Check(p); };
    if (!judgesLineAttributes(e, m_kobetu, &CZamberElementHatch::IsCheckLineType, part, ok)) return ok;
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
