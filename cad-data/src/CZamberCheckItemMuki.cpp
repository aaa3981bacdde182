#include <zamber/CZamberCheckItemMuki.h>

#include <zamber/CZamberCheck.h>
#include <zamber/CZamberResultItemMuki.h>

CZamberCheckItemMuki::CZamberCheckItemMuki() = default;

CZamberCheckItemMuki::~CZamberCheckItemMuki() = default;

CZamberObject* CZamberCheckItemMuki::Copy() const { return new CZamberCheckItemMuki; }

bool CZamberCheckItemMuki::Check() {
    CZamberDocument* document = OwnerDocument();
    if (!m_check || (m_yoko && m_tate) || !document) return true;
    const CZamberElementPaper* paper = document->GetPaper();
    bool portrait = paper->GetHeight() > paper->GetWidth();
    if (portrait ? m_tate : m_yoko) return true;
    CZamberResultItemMuki finding;
    finding.Set(nullptr, portrait ? "縦" : "横");
    Record(m_pOwner->GetResult()->GetResultMuki(), finding);
    return false;
}
