#include <zamber/CZamberResultItemDependLayer.h>

#include <zamber/CZamberResultItemColor.h>
#include <zamber/CZamberResultItemLineType.h>

#include "FindingText.h"

CZamberResultItemDependLayer::CZamberResultItemDependLayer() : m_pTable(std::make_unique<CZamberTableResult>()) {
    m_kind = 0x2000007;
    m_pTable->SetKind(0x2100007);
}

CZamberResultItemDependLayer::CZamberResultItemDependLayer(const CZamberResultItemDependLayer* src)
    : CZamberResultItemDependLayer() {
    if (src) *this = *src;
}

CZamberResultItemDependLayer::CZamberResultItemDependLayer(const CZamberResultItemDependLayer& src)
    : CZamberResultItemDependLayer() {
    *this = src;
}

CZamberResultItemDependLayer::~CZamberResultItemDependLayer() = default;

CZamberResultItemDependLayer& CZamberResultItemDependLayer::operator=(const CZamberResultItemDependLayer& src) {
    if (&src == this) return *this;
    CZamberResultItem::operator=(src);
    *m_pTable = *src.m_pTable;
    return *this;
}

CZamberObject* CZamberResultItemDependLayer::Copy() const { return new CZamberResultItemDependLayer(*this); }

void CZamberResultItemDependLayer::SetLineType(CZamberElement* element, const CZamberAttLayer* layer) {
    CZamberResultItem::Set(element);
    SetMessage(zamber::layerName(element));
    CZamberResultItemLineType finding;
    finding.Set(element, layer);
    m_pTable->Add(&finding, m_pDocument);
}

void CZamberResultItemDependLayer::SetColor(CZamberElement* element, const CZamberAttLayer* layer) {
    CZamberResultItem::Set(element);
    SetMessage(zamber::layerName(element));
    CZamberResultItemColor finding;
    finding.Set(element, layer);
    m_pTable->Add(&finding, m_pDocument);
}
