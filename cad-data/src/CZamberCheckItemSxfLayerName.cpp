#include <zamber/CZamberCheckItemSxfLayerName.h>

#include <zamber/CZamberCheck.h>
#include <zamber/CZamberElementGroup.h>
#include <zamber/CZamberElementRefer.h>
#include <zamber/CZamberResultItemSxfLayerName.h>

#include "CheckHelpers.h"

CZamberCheckItemSxfLayerName::CZamberCheckItemSxfLayerName() : m_document(std::make_unique<CZamberDocument>()) {}

CZamberCheckItemSxfLayerName::~CZamberCheckItemSxfLayerName() = default;

CZamberObject* CZamberCheckItemSxfLayerName::Copy() const { return new CZamberCheckItemSxfLayerName; }

bool CZamberCheckItemSxfLayerName::Check() {
    if (!Enabled()) return true;
    return CheckAllElements([this](const CZamberElement* e) { return Check(e); });
}

bool CZamberCheckItemSxfLayerName::Check(const CZamberElement* e) {
    if (!Enabled() || !e || !m_pOwner) return true;
    if (auto* refer = zamber::asKind<CZamberElementRefer>(e, ZAMBER_ELEMENT_REFER); refer && !refer->IsSXF_IsUsedLayer()) return true;
    if (auto* group = zamber::asKind<CZamberElementGroup>(e, ZAMBER_ELEMENT_GROUP); group && !group->IsSXF_IsUsedLayer()) return true;
    CString name = zamber::layerNameOf(e);
    if (m_orderLayer && m_pOwner->GetCheckOrderLayer()->Check(name)) return true;
    CSxfCheck::CheckLayerName& grammar = m_sxf.m_CheckLayerName;
    for (int i = 0; i < 4; ++i) grammar.m_Subject[i] = m_pOwner->GetSubject(i);
    grammar.m_UserField = m_userLayer;
    grammar.m_NoUseRanges = m_noUseRanges;
    bool wellFormed = m_pOwner->GetZumenObjFlg()
                          ? grammar.DoCheck(name, nullptr, nullptr)
                          : grammar.DoCheck(name, m_pOwner->GetZumenObjName(), m_pOwner->GetZumenObjType());
    if (wellFormed) return true;
    CZamberResultItemSxfLayerName finding;
    finding.Set(const_cast<CZamberElement*>(e));
    Record(m_pOwner->GetResult()->GetResultSxfLayerName(zamber::pageOf(e)), finding);
    return false;
}
