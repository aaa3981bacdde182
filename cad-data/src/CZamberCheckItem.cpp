#include <zamber/CZamberCheckItem.h>

#include <zamber/CZamberCheck.h>
#include <zamber/CZamberResultItem.h>
#include <zamber/CZamberTableResult.h>

CZamberCheckItem::CZamberCheckItem() : m_pOwner(nullptr), m_check(true) {}

CZamberCheckItem::~CZamberCheckItem() = default;

void CZamberCheckItem::Free() {}

bool CZamberCheckItem::Load(CStdioFile*) { return true; }

bool CZamberCheckItem::Save(CStdioFile*) const { return true; }

CZamberDocument* CZamberCheckItem::OwnerDocument() const { return m_pOwner ? m_pOwner->GetDocument() : nullptr; }

void CZamberCheckItem::Record(CZamberTableResult* table, const CZamberResultItem& finding) const {
    if (!table) return;
    if (m_pOwner)
        m_pOwner->AddFinding(table, finding);
    else
        table->Add(&finding, nullptr);
}
