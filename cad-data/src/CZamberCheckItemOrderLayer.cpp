#include <zamber/CZamberCheckItemOrderLayer.h>

#include <zamber/CZamberCheck.h>
#include <zamber/CZamberResultItemOrderLayer.h>

#include "CheckHelpers.h"

CZamberCheckItemOrderLayer::CZamberCheckItemOrderLayer() : m_document(std::make_unique<CZamberDocument>()) {}

CZamberCheckItemOrderLayer::~CZamberCheckItemOrderLayer() = default;

CZamberObject* CZamberCheckItemOrderLayer::Copy() const { return new CZamberCheckItemOrderLayer; }

bool CZamberCheckItemOrderLayer::Check(const CString& layerName) const {
    int length = layerName.GetLength();
    if (layerName == "C-ORD") return true;
    return length >= 8 && length <= 256 && layerName.Left(7) == "C-ORD--";
}

bool CZamberCheckItemOrderLayer::Check() {
    return CheckAllElements([this](const CZamberElement* e) { return Check(e); });
}

bool CZamberCheckItemOrderLayer::Check(const CZamberElement* element) {
    if (!m_check || !m_report || !element) return true;
    if (!Check(zamber::layerNameOf(element))) return true;
    CZamberResultItemOrderLayer finding;
    finding.Set(const_cast<CZamberElement*>(element));
    Record(m_pOwner ? m_pOwner->GetResult()->GetResultOrderLayer(zamber::pageOf(element)) : nullptr, finding);
    return false;
}
