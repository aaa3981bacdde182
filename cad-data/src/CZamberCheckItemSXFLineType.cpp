#include <zamber/CZamberCheckItemSXFLineType.h>

#include <zamber/CZamberCheck.h>
#include <zamber/CZamberElementRefer.h>
#include <zamber/CZamberElementStrings.h>
#include <zamber/CZamberResultItemSXFLineType.h>

#include "CheckHelpers.h"

CZamberCheckItemSXFLineType::CZamberCheckItemSXFLineType() : m_table(std::make_unique<CZamberTableLineType>()) {}

CZamberCheckItemSXFLineType::~CZamberCheckItemSXFLineType() = default;

CZamberObject* CZamberCheckItemSXFLineType::Copy() const { return new CZamberCheckItemSXFLineType; }

bool CZamberCheckItemSXFLineType::Check() {
    return CheckAllElements([this](const CZamberElement* e) { return Check(e); });
}

bool CZamberCheckItemSXFLineType::Check(const CZamberElement* e) {
    using namespace zamber;
    if (!m_check || !e) return true;
    if (m_kobetu && onSizeLayer(e)) return true;
    bool ok = true;
    auto part = [this](const CZamberElement* p) { return Check(p); };
    if (!judgesLineAttributes(e, m_kobetu, &CZamberElementHatch::IsCheckLineType, part, ok)) return ok;
    if (const CZamberAttLineType* type = e->GetAttLineType()) {
        for (POSITION pos = m_table->GetHeadPosition(); pos;)
            if (static_cast<const CZamberAttLineType*>(m_table->GetNext(pos))->GetSXFName() == type->GetSXFName())
                return ok;
    }
    CZamberResultItemSXFLineType finding;
    finding.Set(const_cast<CZamberElement*>(e));
    Record(m_pOwner ? m_pOwner->GetResult()->GetResultSXFLineType(pageOf(e)) : nullptr, finding);
    return false;
}
